// The player's program-wide state.
#include "player/player.h"

double PlayerX, PlayerY, PlayerDirX, PlayerDirY;
Integer PlayerBank, PlayerState, PlayerInvulnerable;
double PlayerHitLeft, PlayerHitTop, PlayerHitRight, PlayerHitBottom;
double GuarderHitLeft, GuarderHitTop, GuarderHitRight, GuarderHitBottom;
Integer GuarderSwing[3];
double GuarderOffsetX[3], GuarderOffsetY[3];
double GuarderX[3], GuarderY[3];
Integer GuarderFrame[3];
Integer GuarderLaunch[6];
Integer ShipWeapon, GuarderWeapon;
Integer FireInterval[3];
Integer WeaponFireInterval[18];
Integer Lives;
Long ShipsLost;
Long Score, ExtendCount;
