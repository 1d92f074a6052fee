// The weapons of the ship and the guarders: creating shots and moving them.
#include "player/player.h"

void UpdatePlayerShots() {}
