// The bosses: every kind that belongs to a multi-part boss, one family per file. The parts find
// each other through ScriptVars (0 the core, 1 a second body or the arm counter, 3 a volley
// counter, 5 the cores alive; 1 and 2 the two walkers).
#pragma once

#include "enemies/behaviours.h"

// The frame of a boss part; false for a kind that is not one.
bool UpdateBossPart(Integer slot, Integer& kind);

// While the core flashes from a hit, its parts flash with it.
void BlinkWith(EnemySlot& part, const EnemySlot& core);
// The current core of the boss (ScriptVars 0); an inactive enemy when there is none.
EnemySlot& BossCore();
// True while the front layer makes no headway (it may still bob up and down).
bool LayerStopped();

// --- boss_hatch.cpp: hatches and shields over a core, towers, turrets, thrown objects ---
void UpdateCoreHatch(Integer slot);     // 107
void UpdateLaserCore(Integer slot);     // 40
void UpdateShieldHatch(Integer slot);   // 165
void UpdateQuietCore(Integer slot);     // 39
void UpdateGunTower(Integer slot);      // 106
void UpdateBossTurret(Integer slot);    // 174
void UpdateSolidTower(Integer slot);    // 177
void UpdateThrownObject(Integer slot);  // 38, 178

// --- boss_cores.cpp: the multi-core boss, its launcher, the extending boss ---
void UpdateMultiCore(Integer slot);       // 160
void UpdateMissileLauncher(Integer slot); // 161
void UpdateExtendingBoss(Integer slot);   // 164

// --- boss_arms.cpp: the flying boss with arms ---
void UpdateFlyingCore(Integer slot);  // 201
void UpdateBossBomb(Integer slot);    // 72
void UpdateBossArm(Integer slot);     // 202
void UpdateArmGun(Integer slot);      // 73, 74
void UpdateFlyingBody(Integer slot);  // 203

// --- boss_swing.cpp: the boss with swinging arm segments ---
void UpdateSwingCore(Integer slot);     // 210
void UpdateSwingBody(Integer slot);     // 211
void UpdateArmSegment(Integer slot);    // 212

// --- boss_final.cpp: the final boss, its escort and its satellites ---
void UpdateFinalBoss(Integer slot);     // 220
void UpdateFinalEscort(Integer slot);   // 221
void UpdateSatellite(Integer slot);     // 99

// --- boss_walkers.cpp: the two walkers, their guns and legs ---
void UpdateBossWalker(Integer slot);    // 230
void UpdateWalkerGun(Integer slot);     // 231
void UpdateWalkerLeg(Integer slot);     // 232
