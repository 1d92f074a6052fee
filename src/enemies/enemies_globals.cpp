// The enemies' program-wide state: the slot tables of enemies, their shots and the blasts.
#include "enemies/enemies.h"
#include "shell/game_state.h"

EnemySlot Enemies[61];
EnemyShot EnemyShots[61];
Blast Blasts[61];
Integer EnemyDrawOrder[31];
EnemyTally Tally;

void VisitEnemiesState(StateVisitor& v) {
  v(Enemies);
  v(EnemyShots);
  v(Blasts);
  v(EnemyDrawOrder);
  v(Tally);
}
