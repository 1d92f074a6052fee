// The player's ship: steering, its states, the guarders' formation, loss and respawn.
#include "player/player.h"

PlayerShot PlayerShots[61];

void UpdatePlayer() {}

void PlayerHit() {}
