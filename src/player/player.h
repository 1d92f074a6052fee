// The player's ship, its two guarders, the weapons, lives and score.
#pragma once

#include "types.h"

extern double PlayerX, PlayerY;        // top left of the 48x32 ship
extern double PlayerDirX, PlayerDirY;  // steering this frame, -1/0/+1
extern Integer PlayerBank;             // ship sheet row: 0 level, 1 down, 2 up
extern Integer PlayerState;
extern Integer PlayerInvulnerable;     // -1 while nothing can hit the ship
extern double PlayerHitLeft, PlayerHitTop, PlayerHitRight, PlayerHitBottom;
extern double GuarderHitLeft, GuarderHitTop, GuarderHitRight, GuarderHitBottom;

// Guarder formation: index 0 the upper guarder, 1 the lower.
extern Integer GuarderSwing[3];
extern double GuarderOffsetX[3], GuarderOffsetY[3];
extern double GuarderX[3], GuarderY[3];
extern Integer GuarderFrame[3];
extern Integer GuarderLaunch[6];  // element 0: 0 while the guarders are docked

extern Integer ShipWeapon;              // 0..7
extern Integer GuarderWeapon;           // 1..8
extern Integer FireInterval[3];         // frames between shots: ship, guarder 0, guarder 1
extern Integer WeaponFireInterval[18];  // 1..8 guarder weapons, 10..17 ship weapons

extern Integer Lives;
extern Long Score;
extern Long ExtendCount;
