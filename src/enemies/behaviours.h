// The enemies' shared moves and rules (update_enemy.cpp) and the behaviour of every ordinary
// kind, one family per file. Only the enemy code includes this.
#pragma once

#include <initializer_list>

#include "enemies/enemies.h"

// --- frames: the blinking and stepping rhythms all enemies share ---
bool EveryOtherFrame();   // FrameCounter even
bool EveryThirdFrame();   // FrameCounter mod 3 = 0
bool EveryFourthFrame();  // FrameCounter mod 4 = 0
bool EveryFifthFrame();   // FrameCounter mod 5 = 0

// --- removal rules ---
// Leave rule: gone (y 600) once off a side of the field and not coming back. True when removed.
bool ApplyLeaveRule(EnemySlot& e);
// Margin rule: gone once 64 pixels past any edge (x > -64, y > -64, y < 512, x < 512).
void ApplyMarginRule(EnemySlot& e);
// The same margin with the edges themselves still inside (>= and <=).
void ApplyMarginRuleInclusive(EnemySlot& e);
// Crash rule: terrain under the centre blows the enemy up.
void ApplyCrashRule(Integer slot);

// --- motion ---
// Rides on the front layer: takes its speed as velocity and moves against it, so that it stays
// put on the ground while the layer scrolls.
void CarryWithLayer(EnemySlot& e);
// One step round a circle: the angle reals(1) advances by reals(2) (radians) and the enemy moves
// by the difference of two points on a rx by ry ellipse (each displacement rounded). With
// verticalOnly the own vx is kept and only y moves by the circle.
void CircleStep(EnemySlot& e, double rx, double ry, bool verticalOnly);

// --- animation ---
void ToggleColumn(EnemySlot& e);                 // 0 <-> 1
void CycleColumn(EnemySlot& e, Integer last);    // 0..last and round again
void ToggleRow(EnemySlot& e);                    // 0 <-> 1

// --- firing ---
// Plays the sound and fires one shot of each kind with the style (SpawnEnemyShot).
void FireShots(Integer slot, Integer sound, std::initializer_list<Integer> kinds, Integer style);
// The shot clock: counters(2) counts up and, once past counters(1), restarts at 0. True on the
// frame it runs over.
bool ShotClockDue(EnemySlot& e);
// The shot clock with the volley it fires when it runs over.
void RunShotClock(Integer slot, Integer sound, std::initializer_list<Integer> kinds, Integer style);

// --- flyers.cpp ---
void UpdateDrifter(Integer slot);                 // 55..57, 104, 105
void UpdateSquarePatrol(Integer slot, Integer kind);   // 60, 61
void UpdateCrossGunship(Integer slot);            // 70
void UpdateHomingMissile(Integer slot);           // 79
void UpdateLeaper(Integer slot, Integer kind);    // 102, 103
void UpdateSwooper(Integer slot, Integer kind);   // 110..113
void UpdateStraightFlyer(Integer slot);           // 117, 118
void UpdateBurstingMine(Integer slot);            // 119, 120
void UpdateHoveringFlyer(Integer slot);           // 123
void UpdateLaserShip(Integer slot);               // 128, 129
void UpdateTurningShooter(Integer slot);          // 130
void UpdateWaveCruiser(Integer slot);             // 132
void UpdateDiveFlyer(Integer slot);               // 136
void UpdateWaveFlyer(Integer slot);               // 138, 139
// Column of a homing missile for its heading (degrees as stored); outside the table the
// current column stays.
Integer MissileColumn(double heading, Integer current);

// --- guns.cpp ---
void UpdateTurret(Integer slot, Integer kind);        // 100, 101
void UpdateHatch(Integer slot);                       // 108, 109
void UpdateMortar(Integer slot);                      // 115
void UpdateHiddenTurret(Integer slot, Integer kind);  // 121, 122
void UpdateSlidingGun(Integer slot, Integer kind);    // 126, 127
void UpdateLaserPod(Integer slot);                    // 131 (135)
void UpdateGroundCannon(Integer slot);                // 133, 134
void UpdateFlameGun(Integer slot);                    // 166..169
// Column of a turret (100, 101) for the direction of the ship, -180..180.
Integer TurretColumn(double angle);

// --- walkers.cpp ---
void UpdateRunner(Integer slot);                  // 90
void UpdateWallCrawler(Integer slot);             // 124, 125
void UpdateWalker(Integer slot, Integer kind);    // 140..143
void UpdateHopper(Integer slot);                  // 144
void UpdateDropWalker(Integer slot);              // 147

// --- carriers.cpp ---
void UpdateCarrierGun(Integer slot, Integer kind);  // 75, 76
void UpdateGunCarrier(Integer slot);                // 145, 146
void UpdateLaunchBay(Integer slot);                 // 148
void UpdateItemCarrier(Integer slot);               // 150..155
void UpdateShield(Integer slot, Integer kind);      // 158, 159

// --- scenery.cpp ---
void UpdatePlatform(Integer slot);                // 162, 163
void UpdateSceneryStrip(Integer slot);            // 170..173
