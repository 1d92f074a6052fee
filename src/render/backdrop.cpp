// The bottom of every playfield frame: each stage's recipe of scroll layers, parallax bands and
// stars, then the terrain hit map taken from the front layer's mask.
#include <algorithm>
#include <cmath>

#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "player/player.h"
#include "render/hit_map.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"

namespace {

void BackLayer() { BitBlt(Canvas(), 0, 0, 544, 544, MASTER[0], LayerOffsetX[0], LayerOffsetY[0], SRCCOPY); }

bool BackLayerCoversCanvas() {
  return BltCoversWhole(Canvas(), 544, 544, MASTER[0], LayerOffsetX[0], LayerOffsetY[0]);
}

void FrontLayerWhiteKey() {
  KeyBlt(Canvas(), 0, 0, 544, 544, MASTER[2], MASTER[1], LayerOffsetX[1], LayerOffsetY[1], WHITE_KEY);
}

// The terrain hit map: the front layer's mask where the field shows it.
void CopyHitMap() { HitMapFromFrontMask(LayerOffsetX[1], LayerOffsetY[1]); }

// The scripted text layers (staff roll, prologue, menu text) as a black-key pair.
void OverlayBlackKey(int x, int y, int sx, int sy) {
  KeyBlt(Canvas(), x, y, 544, 544, MASTER[2], MASTER[1], sx, sy, BLACK_KEY);
}

// A band of the strip layer, drawn twice side by side so that it wraps.
void BandTwice(int x, int y, int w, int h, int sx, int sy) {
  BitBlt(Canvas(), x, y, w, h, MASTER[3], sx, sy, SRCCOPY);
  BitBlt(Canvas(), x + 480, y, w, h, MASTER[3], sx, sy, SRCCOPY);
}

// While the boss core flashes from a hit, the whole front layer (the boss is built of it) flashes
// white with it.
bool BossFlashing() {
  const EnemySlot& core = EnemyAt(ScriptVars[SCRIPT_BOSS_CORE]);
  return core.counters[15] > 0 && FrameCounter % 2 == 0 && core.isBoss == -1;
}

void FrontLayerWithBossFlash() {
  if (BossFlashing())
    BitBlt(Canvas(), 0, 0, 544, 544, MASTER[2], LayerOffsetX[1], LayerOffsetY[1], SRCPAINT);
  else
    FrontLayerWhiteKey();
}

// The back layer and the white-keyed front layer over it, in one pass with the hit map where the
// offsets let every copy cover its whole destination (the offsets a scroll keeps); true when the
// hit map came with them.
bool BackAndFront(bool hitMap) {
  // The hit map is copied 480 x 480, the canvas's size when a picture is wanted.
  const bool withHitMap = hitMap && Canvas().width == 480 && Canvas().height == 480;
  if (CopyUnderWhiteKey(Canvas(), MASTER[0], LayerOffsetX[0], LayerOffsetY[0], MASTER[2], MASTER[1],
                        LayerOffsetX[1], LayerOffsetY[1], withHitMap ? &HATBG : nullptr))
    return withHitMap;
  BackLayer();
  FrontLayerWhiteKey();
  return false;
}

// The stages whose backdrop starts with the back layer copied over the whole field.
bool StartsWithBackLayer(Integer stage) {
  switch (stage) {
    case 3:
    case 4: return true;
    case 5: return !(LayerMapRow[3] > 1);
    case 7: return !(LayerSpeedX[5] > 1);
    default: return false;
  }
}

void Stage2Object() {
  KeyBlt(Canvas(), ScriptVars[SCRIPT_OBJECT_X], ScriptVars[SCRIPT_OBJECT_Y], 287, 32, TOKUM[12], TOKU[12], 0,
         32 * ScriptVars[SCRIPT_OBJECT_FRAME], BLACK_KEY);
}

}  // namespace

void RespawnStar(int i) {
  if (i < 0 || i >= CountOf(Stars)) return;
  static constexpr Integer COLOURS[4] = {15, 14, 11, 9};
  Stars[i].speed = RandomInt(1, 5);
  Stars[i].colourKind = COLOURS[RandomInt(0, 3)];
}

void PlaceStars() {
  for (int i = 0; i < STARS_SHOWN; ++i) {
    Stars[i].x = RandomInt(1, 480);
    Stars[i].y = RandomInt(1, 499);
    RespawnStar(i);
  }
}

void DrawStarfield(Surface& s) {
  // The direction index stays inside the table whatever a script left in it.
  const int direction = std::clamp<int>(LayerSpeedX[3], 0, CountOf(StarAngles) - 1);
  const double a = StarAngles[direction] * 3.14159265358979 / 180;
  const bool moving = PlayerState != SHIP_LOST &&
                      (GameMode == MODE_STAGE || GameMode == MODE_TITLE || GameMode == MODE_OPENING ||
                       GameMode == MODE_EVENT || GameMode == MODE_OPTIONS);
  for (int i = 0; i < STARS_SHOWN; ++i) {
    Star& st = Stars[i];
    const double speed = LayerSpeedX[2] + st.speed;
    st.vx = speed * std::cos(a);
    st.vy = speed * std::sin(a);
    if (moving) {
      st.x += st.vx;
      st.y += st.vy;
    }
    bool wrapped = true;
    if (st.y > 480 && st.vy > 0) {
      st.y = 0;
      st.x = RandomInt(1, 479);
    } else if (st.y < 0 && st.vy < 0) {
      st.y = 480;
      st.x = RandomInt(1, 479);
    } else if (st.x < 0 && st.vx < 0) {
      st.x = 480;
      st.y = RandomInt(1, 479);
    } else if (st.x > 480 && st.vx > 0) {
      st.x = 0;
      st.y = RandomInt(1, 479);
    } else {
      wrapped = false;
    }
    if (wrapped) RespawnStar(i);
    Colour c = RGB(250, 250, 250);
    switch (st.colourKind) {
      case 11: c = RGB(0, 255, 255); break;
      case 14: c = RGB(0, 250, 250); break;
      case 9: c = RGB(0, 150, 255); break;
      default: break;
    }
    const int x = nearest(st.x), y = nearest(st.y);
    SetPixelV(s, x, y + 1, c);
    SetPixelV(s, x - 1, y, c);
    SetPixelV(s, x + 1, y, c);
    SetPixelV(s, x, y - 1, c);
    SetPixelV(s, x, y, PaletteColor(15));
  }
}

void ComposeBackdrop(Integer stage, bool clearFirst) {
  const Integer* X = LayerOffsetX;
  const Integer* Y = LayerOffsetY;
  const bool hitMap = TerrainCheck == TRUE_VALUE;
  bool hitMapDone = false;
  const bool backFirst = StartsWithBackLayer(stage);
  // A clear that the back layer is about to paint over whole is left out.
  if (clearFirst && !(backFirst && BackLayerCoversCanvas())) ClearSurface(Canvas());
  switch (stage) {
    case 0: DrawStarfield(Canvas()); break;
    case 1:
      BitBlt(Canvas(), 0, 288, 544, 544, MASTER[0], X[0], Y[0] + 288, SRCCOPY);
      BandTwice(X[2], 0, 480, 128, 32, 64);
      BandTwice(X[3], 128, 480, 128, 32, 192);
      BandTwice(X[4], 224, 480, 64, 32, 288);
      break;
    case 2:
      BitBlt(Canvas(), 0, 224, 544, 64, MASTER[0], X[0], 256, SRCCOPY);
      for (int i = 2; i <= 7; ++i) BandTwice(X[i], Y[i], 480, 32, 32, Y[i] + 32);
      Stage2Object();
      FrontLayerWithBossFlash();
      break;
    case 3:
    case 4: hitMapDone = BackAndFront(hitMap); break;
    case 5:
      if (!backFirst) {
        for (int i = 2; i <= 6; ++i) {
          BandTwice(X[i], Y[i] + 32, 480, 32, 32, Y[i] + 64);
          BandTwice(X[i], 416 - Y[i], 480, 32, 32, 448 - Y[i]);
        }
        BandTwice(X[7], 160, 480, 160, 32, 192);
        FrontLayerWithBossFlash();
      } else if (BossFlashing()) {
        BackLayer();
        FrontLayerWithBossFlash();
      } else {
        hitMapDone = BackAndFront(hitMap);
      }
      break;
    case 6: DrawStarfield(Canvas()); break;
    case 7:
      if (!backFirst) {
        DrawStarfield(Canvas());
        FrontLayerWhiteKey();
      } else if (LayerMapRow[0] < -5) {
        BackLayer();
        DrawStarfield(Canvas());
        FrontLayerWhiteKey();
      } else {
        hitMapDone = BackAndFront(hitMap);
      }
      break;
    case STAGE_MENU_BACKDROP:
      if (SpecialMode != 0) DrawBox(Canvas(), 0, 0, 480, 480, PaletteColor(1), true);
      else DrawStarfield(Canvas());
      OverlayBlackKey(0, 0, X[1], Y[1]);
      break;
    case STAGE_STAFF_ROLL:
      DrawStarfield(Canvas());
      OverlayBlackKey(0, LayerMapRow[1], 0, 0);
      break;
    case STAGE_PROLOGUE:
      BitBlt(Canvas(), 0, 0, 544, 544, MASTER[0], 0, 0, SRCCOPY);
      OverlayBlackKey(0, LayerMapRow[1], 0, 0);
      break;
    default: break;
  }
  if (hitMap && !hitMapDone) CopyHitMap();
}
