// The enemy-shot table: bullets, bombs, missiles, flames and lasers fired by enemies.
#include "enemies/enemies.h"

void UpdateEnemyShot(Integer slot) { (void)slot; }
