// The player's program-wide state.
#include "player/player.h"
#include "shell/game_state.h"

// Index 0 of the three-element guarder arrays is the upper guarder and index 1 the lower one; the
// ship's code reads and writes only those two.
double PlayerX, PlayerY, PlayerDirX, PlayerDirY;
Integer PlayerBank, PlayerState, PlayerInvulnerable;
double PlayerHitLeft, PlayerHitTop, PlayerHitRight, PlayerHitBottom;
double GuarderHitLeft, GuarderHitTop, GuarderHitRight, GuarderHitBottom;
Integer GuarderSwing[3];
double GuarderOffsetX[3], GuarderOffsetY[3];
double GuarderX[3], GuarderY[3];
Integer GuarderFrame[3];
// Indexed by the LAUNCH_* constants: the shared launch phase, the heat gauge, the overheated flag
// and one home flag for each guarder.
Integer GuarderLaunch[6];
Integer ShipWeapon, GuarderWeapon;
Integer FireInterval[3];
Integer WeaponFireInterval[18];
// Slots 49 and 50 are kept for the upper and lower launched guarder bodies, and UpdatePlayerShots
// walks only slots 0 to 50.
PlayerShot PlayerShots[61];
Integer Lives;
Long ShipsLost;
Long Score, ExtendCount;

// Passes each global above to the visitor, one call per variable or whole array, in declaration
// order, so adding or moving a call changes the sequence every visitor receives.
void VisitPlayerState(StateVisitor& v) {
  v(PlayerX);
  v(PlayerY);
  v(PlayerDirX);
  v(PlayerDirY);
  v(PlayerBank);
  v(PlayerState);
  v(PlayerInvulnerable);
  v(PlayerHitLeft);
  v(PlayerHitTop);
  v(PlayerHitRight);
  v(PlayerHitBottom);
  v(GuarderHitLeft);
  v(GuarderHitTop);
  v(GuarderHitRight);
  v(GuarderHitBottom);
  v(GuarderSwing);
  v(GuarderOffsetX);
  v(GuarderOffsetY);
  v(GuarderX);
  v(GuarderY);
  v(GuarderFrame);
  v(GuarderLaunch);
  v(ShipWeapon);
  v(GuarderWeapon);
  v(FireInterval);
  v(WeaponFireInterval);
  v(PlayerShots);
  v(Lives);
  v(ShipsLost);
  v(Score);
  v(ExtendCount);
}
