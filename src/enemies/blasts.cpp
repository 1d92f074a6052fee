// The blast table: explosions, smoke, debris, scenery strips and weapon items.
#include "enemies/enemies.h"

void SpawnBlast(Integer source, Integer type, Integer a, Integer b) {
  Integer s = -1;
  for (Integer i = 0; i <= 59; ++i) {
    if (Blasts[i].active == 0) {
      s = i;
      break;
    }
  }
  if (s < 0) return;
  Blast& bl = Blasts[s];
  bl.type = type;
  bl.vx = bl.vy = 0;
  bl.active = 1;
  bl.spriteColumn = bl.spriteRow = 0;
  for (Integer& v : bl.counters) v = 0;
  (void)source;
  (void)a;
  (void)b;
}

void UpdateBlast(Integer slot) { (void)slot; }
