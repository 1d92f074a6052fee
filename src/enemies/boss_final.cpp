// The final boss: it flies in, changes into its large form, fires rings and homing missiles,
// roams between target points throwing debris, and once badly hurt circles with a crown of
// satellites; its escort, and the satellites themselves.
#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "enemies/bosses.h"
#include "platform/platform.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {

// Where the boss roams to next, by its pattern counter c12.
constexpr Integer TARGETS[8][2] = {{32, 160},  {256, 384}, {384, 224}, {224, 64},
                                   {128, 384}, {416, 128}, {32, 320},  {320, 192}};

void FireRing(Integer slot) { FireShots(slot, 18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 5); }

// One step round the big circle: the angle r4 advances by r5.
void CircleStep170(EnemySlot& e) {
  const double a = e.reals[4], next = a + e.reals[5];
  e.vx = nearest(170 * (std::cos(next) - std::cos(a)));
  e.vy = nearest(170 * (std::sin(next) - std::sin(a)));
  e.reals[4] = next;
  e.x += e.vx;
  e.y += e.vy;
}

void BecomeSolid(EnemySlot& e) {
  e.noContact = 0;
  e.intangible = 0;
  e.targetable = -1;
}

// The boss's steps, in counter 0. The numbers are the game's own: the kind table starts it at
// FINAL_ARRIVING, and a replay or a saved state holds them.
enum FinalBossStep : Integer {
  FINAL_CIRCLING = 1,         // badly hurt: round the big circle, spawning its crown of satellites
  FINAL_CIRCLING_REST = 2,    // the crown is out: a pause before the next
  FINAL_CIRCLING_AGAIN = 3,   // a new crown begins
  FINAL_FOLDING = 10,         // folding up: untouchable while it moves
  FINAL_CHOOSING_TARGET = 11, // where next: the next target point, or the centre once hurt
  FINAL_ROAMING = 12,         // flying folded to the target point, throwing debris
  FINAL_UNFOLDING = 13,
  FINAL_RING_BURST = 14,      // a ring of shots and twelve homing missiles
  FINAL_TO_CENTRE = 20,       // back to the centre before the last pattern
  FINAL_ARRIVING = 30,        // flying in
  FINAL_CHANGING = 31,        // flashing while it changes into its large form
  FINAL_WAKING = 32,          // a moment before it can be hurt
};

void Arrive(EnemySlot& e, Integer& step) {
  e.x += e.vx;
  if (e.x < 400 && e.vx != 0) {
    e.x = 400;
    e.vx = 0;
    e.counters[15] = 40;  // it flashes while it changes
    step = FINAL_CHANGING;
  }
}

void Change(EnemySlot& e, Integer& step) {
  if (e.counters[15] == 25) {
    e.width = e.height = 128;
    e.picture = 46;
    e.spriteColumn = 0;
    e.x = 350;
    e.y = 176;
    e.intangible = 0;
  }
  if (e.counters[15] <= 0) {
    e.counters[15] = 0;
    step = FINAL_WAKING;
  }
}

void Wake(EnemySlot& e, Integer& step) {
  if (++e.counters[16] > 10) {
    e.counters[16] = 0;
    e.vulnerable = -1;
    LayerMapColumn[3] = 1;  // the star field starts to turn
    e.counters[12] = -1;
    step = FINAL_RING_BURST;
  }
}

void RingBurst(Integer slot, EnemySlot& e, Integer& step, Integer& c2) {
  ++c2;
  if (c2 == 5) {
    FireRing(slot);
    for (Integer d = 0; d <= 11; ++d) SpawnEnemy(slot, 79, 0, 0, 0, d);
  }
  if (c2 > 50) {
    c2 = 0;
    step = FINAL_FOLDING;
    if (++e.counters[12] > 7) e.counters[12] = 0;
  }
}

void Fold(EnemySlot& e, Integer& step) {
  if (EveryFourthFrame()) ++e.spriteColumn;
  if (e.spriteColumn == 1) {
    e.noContact = -1;
    e.intangible = -1;
    e.targetable = 0;
  }
  if (e.spriteColumn >= 3) step = FINAL_CHOOSING_TARGET;
}

void ChooseTarget(EnemySlot& e, Integer& step) {
  if (e.hitPoints <= 1600) {
    e.counters[12] = 99;
    e.counters[13] = 600;
    e.counters[14] = 240;
    e.vx = e.x > 350 ? -1 : 1;
    e.vy = e.y > 176 ? -1 : 1;
    step = FINAL_TO_CENTRE;
  } else {
    const int k = std::clamp<int>(e.counters[12], 0, 7);
    e.counters[13] = TARGETS[k][0];
    e.counters[14] = TARGETS[k][1];
    step = FINAL_ROAMING;
  }
}

void Roam(Integer slot, EnemySlot& e, Integer& step, Integer& c2) {
  TurnToward(e.x + 64, e.y + 64, e.counters[13], e.counters[14], e.reals[2], e.reals[3]);
  e.vx = nearest(5 * std::cos(e.reals[2] * PI / 180));
  e.vy = nearest(5 * std::sin(e.reals[2] * PI / 180));
  e.x += e.vx;
  e.y += e.vy;
  if (++c2 > 10 && e.counters[12] != 99) {
    c2 = 0;
    SpawnEnemy(slot, 38, 0, 0, 0, 0);  // it throws debris as it goes
  }
  if (std::fabs(e.x + 64 - e.counters[13]) <= 64 && std::fabs(e.y + 64 - e.counters[14]) <= 64) {
    c2 = 0;
    step = FINAL_UNFOLDING;
  }
}

void Unfold(EnemySlot& e, Integer& step) {
  if (EveryFourthFrame() && e.spriteColumn > 0) --e.spriteColumn;
  if (e.spriteColumn <= 0) {
    e.spriteColumn = 0;
    BecomeSolid(e);
    if (e.counters[12] == 99) {
      step = FINAL_CIRCLING;
      LayerMapColumn[3] = 1;
    } else {
      step = FINAL_RING_BURST;
    }
  }
}

void ReturnToCentre(EnemySlot& e, Integer& step, Integer& c2) {
  e.x += 4 * e.vx;
  e.y += 4 * e.vy;
  if ((e.vx > 0 && e.x >= 350) || (e.vx < 0 && e.x <= 350)) {
    e.x = 350;
    e.vx = 0;
  }
  if ((e.vy > 0 && e.y >= 176) || (e.vy < 0 && e.y <= 176)) {
    e.y = 176;
    e.vy = 0;
  }
  if (e.vx == 0 && e.vy == 0) {
    step = FINAL_UNFOLDING;
    c2 = 0;
  }
}

void Circle(Integer slot, EnemySlot& e, Integer& step, Integer& c2) {
  CircleStep170(e);
  if (step == FINAL_CIRCLING) {
    if (++c2 > e.counters[1] && e.counters[3] < 9) {
      ++e.counters[3];
      c2 = 0;
      SpawnEnemy(slot, 99, 0, 0, 0, 0);
      if (e.counters[3] >= 9) {
        step = FINAL_CIRCLING_REST;
        c2 = 0;
      }
    }
  } else if (step == FINAL_CIRCLING_REST) {
    if (++c2 > 150) {
      step = FINAL_CIRCLING_AGAIN;
      c2 = 0;
    }
  } else {
    step = FINAL_CIRCLING;
    e.counters[3] = 0;
  }
  if (++e.counters[4] > e.counters[5]) {
    e.counters[4] = 0;
    FireRing(slot);
  }
  // The rings come faster as it weakens.
  if (e.counters[5] > 30 && e.hitPoints <= 700) e.counters[5] = 30;
  if (e.counters[5] == 30 && e.hitPoints <= 300) e.counters[5] = 25;
}

}  // namespace

void UpdateFinalBoss(Integer slot) {
  EnemySlot& e = Enemies[slot];
  Integer& step = e.counters[0];
  Integer& c2 = e.counters[2];
  switch (step) {
    case FINAL_ARRIVING: Arrive(e, step); break;
    case FINAL_CHANGING: Change(e, step); break;
    case FINAL_WAKING: Wake(e, step); break;
    case FINAL_RING_BURST: RingBurst(slot, e, step, c2); break;
    case FINAL_FOLDING: Fold(e, step); break;
    case FINAL_CHOOSING_TARGET: ChooseTarget(e, step); break;
    case FINAL_ROAMING: Roam(slot, e, step, c2); break;
    case FINAL_UNFOLDING: Unfold(e, step); break;
    case FINAL_TO_CENTRE: ReturnToCentre(e, step, c2); break;
    case FINAL_CIRCLING:
    case FINAL_CIRCLING_REST:
    case FINAL_CIRCLING_AGAIN: Circle(slot, e, step, c2); break;
    default: break;
  }
}

void UpdateFinalEscort(Integer slot) {
  EnemySlot& e = Enemies[slot];
  e.y += e.vy;
  if ((e.vy < 0 && e.y < 32) || (e.vy > 0 && e.y > 96)) e.vy = -e.vy;
  if (e.counters[0] != 1 && e.x > 250) e.x -= 1;
}

void UpdateSatellite(Integer slot) {
  EnemySlot& e = Enemies[slot];
  EnemySlot& core = BossCore();
  if (e.counters[0] == 0) {
    const double a = e.reals[1], next = a + e.reals[2];
    const double radius = core.counters[7];
    e.vx = nearest(radius * (std::cos(next) - std::cos(a)));
    e.vy = nearest(radius * (std::sin(next) - std::sin(a)));
    e.reals[1] = next;
    e.x = core.x + 40 + e.vx;
    e.y = core.y + 40 + e.vy;
    if (core.counters[0] >= 3) {
      // The crown breaks up: each satellite flies off along its tangent.
      e.counters[0] = 1;
      e.vx = nearest(70 * (std::cos(next + e.reals[2]) - std::cos(next)));
      e.vy = nearest(70 * (std::sin(next + e.reals[2]) - std::sin(next)));
    }
    if (e.spriteColumn < 4 && ++e.counters[2] > 10) {
      e.counters[2] = 0;
      ++e.spriteColumn;
    }
    if (e.spriteColumn >= 2) e.intangible = 0;
    return;
  }
  e.x += e.vx;
  e.y += e.vy;
  ApplyLeaveRule(e);
}
