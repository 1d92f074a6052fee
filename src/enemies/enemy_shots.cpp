// The enemy-shot table: bullets, bombs, missiles, flames and lasers fired by enemies.
#include "enemies/enemies.h"

void UpdateEnemyShot(Integer slot) { (void)slot; }

// Enemies fire from the shot table; until its kinds exist a request creates nothing.
void SpawnEnemyShot(Integer parent, Integer kind, Integer style) {
  (void)parent;
  (void)kind;
  (void)style;
}
