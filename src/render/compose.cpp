// The frame composer: builds one picture of the playfield on DISPLAY in a fixed order (backdrop,
// enemies, blasts, ship, guarders, shots, flash, status, overlays, banners) and shows it.
#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "player/player.h"
#include "render/hit_map.h"
#include "render/render.h"
#include "shell/counters.h"
#include "stage/stage.h"
#include "field_slots.h"

namespace {

// White-key sprite: the mask turns the shape white, the picture ANDs its colours into it.
void DrawWhiteKey(int x, int y, int w, int h, const Surface& mask, const Surface& picture, int sx,
                  int sy) {
  // Draws onto Canvas(), so while no picture is wanted the blit lands on an empty surface and
  // costs nothing.
  KeyBlt(Canvas(), x, y, w, h, mask, picture, sx, sy, WHITE_KEY);
}

// Black-key sprite or banner: the mask cuts a black hole, the picture XORs into it.
void DrawBlackKey(int x, int y, int w, int h, const Surface& mask, const Surface& picture, int sx,
                  int sy) {
  KeyBlt(Canvas(), x, y, w, h, mask, picture, sx, sy, BLACK_KEY);
}

// True when v rounds to an odd whole number, e.g. 2.6 rounds to 3 (true) and 2.4 rounds to 2
// (false); a counter that falls by one each frame thus alternates true and false, which drives the
// blinking below.
bool OddRounded(double v) { return (nearest(v) & 1) != 0; }

void OutlineBox(double x1, double y1, double x2, double y2, int colour) {
  // Each corner is rounded on its own; the false argument draws an outline only, in the given
  // palette colour.
  DrawBox(Canvas(), nearest(x1), nearest(y1), nearest(x2), nearest(y2), PaletteColor(colour), false);
}

// A picture index from a table is used only when the sheet array has it.
const Surface* Sheet(SheetArray array, int index) { return SheetSurface(array, index); }

void DrawEnemies() {
  // Position n runs through EnemyDrawOrder, so slots listed later are drawn over earlier ones; the
  // debug table row at position n shows slot s.
  for (int n = 0; n <= LAST_ENEMY_SLOT; ++n) {
    const int s = EnemyDrawOrder[n];
    EnemySlot& e = EnemyAt(s);
    if (e.kind != 0 && e.active != 0) {
      const int x = nearest(e.x), y = nearest(e.y);
      // The frame is picked by column and row, e.g. spriteColumn 2 with width 64 gives sx 128.
      const int sx = e.spriteColumn * e.width, sy = e.spriteRow * e.height;
      const Surface* mask = Sheet(SHEET_ENM, e.picture);
      const Surface* picture = Sheet(SHEET_EN, e.picture);
      if (mask != nullptr && picture != nullptr) {
        // counters[15] is the remaining flash count: on odd frames, or once it is below 1, the
        // normal sprite is drawn; on even frames the silhouette is drawn and the count falls, e.g.
        // 3 becomes 2, 1, then 0.
        if (FrameCounter % 2 == 1 || e.counters[15] < 1) {
          DrawWhiteKey(x, y, e.width, e.height, *mask, *picture, sx, sy);
        } else {
          // Hit flash: the white silhouette, one step less every second frame.
          BitBlt(Canvas(), x, y, e.width, e.height, *mask, sx, sy, SRCPAINT);
          e.counters[15] = static_cast<Integer>(e.counters[15] > 1 ? e.counters[15] - 1 : 0);
        }
        // Solid enemies add their mask to this frame's hit map in both branches, but only when
        // both sheets exist.
        if (e.solid == -1) HitMapPaste(x, y, e.width, e.height, SHEET_ENM, e.picture, sx, sy);
      }
      // The hit box is outlined even when the sprite's sheets are missing.
      if (TestSwitches[SWITCH_HIT_BOXES] == -1 && e.intangible == 0)
        OutlineBox(e.x + e.hitLeft, e.y + e.hitTop, e.x + e.hitRight, e.y + e.hitBottom, 12);
    }
    // Every slot gets a table row, active or not, at y = 50 + 13n (n 3 gives 89), in colour 15
    // when active is above 0 and 8 otherwise.
    if (TestSwitches[SWITCH_ENEMY_TABLE] == -1) {
      const std::string line = NumberText(n) + ":" + NumberText(e.kind) + ":HP " + NumberText(e.hitPoints);
      DrawText(Canvas(), line, 13, e.active > 0 ? 15 : 8, 0, 50 + 13 * n, 1);
    }
  }
}

void DrawBlasts() {
  for (const Blast& b : Blasts) {
    if (b.active < 1) continue;
    const int x = nearest(b.x), y = nearest(b.y);
    const int sx = b.spriteColumn * b.width, sy = b.spriteRow * b.height;
    // Types 70 and 71 use the enemy sheets and are always pasted into the hit map, with no solid
    // check.
    if (b.type == 70 || b.type == 71) {
      // Solid scenery built from an enemy picture: it is terrain as well.
      const Surface* mask = Sheet(SHEET_ENM, b.picture);
      const Surface* picture = Sheet(SHEET_EN, b.picture);
      if (mask == nullptr || picture == nullptr) continue;
      DrawWhiteKey(x, y, b.width, b.height, *mask, *picture, sx, sy);
      HitMapPaste(x, y, b.width, b.height, SHEET_ENM, b.picture, sx, sy);
    } else {
      const Surface* mask = Sheet(SHEET_TOKUM, b.picture);
      const Surface* picture = Sheet(SHEET_TOKU, b.picture);
      if (mask == nullptr || picture == nullptr) continue;
      DrawBlackKey(x, y, b.width, b.height, *mask, *picture, sx, sy);
    }
  }
}

void DrawShip() {
  const int x = nearest(PlayerX), y = nearest(PlayerY);
  // PL is 96 high, so rows of 32 fit banks 0 to 2, e.g. bank 2 reads from sy 64.
  const int sy = 32 * PlayerBank;
  const bool a = OddRounded(SceneVars[SCENE_SAFE_FRAMES]) || PlayerInvulnerable != -1;
  const bool b = !(SceneVars[SCENE_SHIP_BLINK] > 0) || OddRounded(SceneVars[SCENE_SHIP_BLINK]);
  // The full sprite is drawn when the ship is not flying; while flying it shows the silhouette on
  // frames where the safe-frame count rounds even and PlayerInvulnerable is -1, or where a
  // positive blink count rounds even.
  if ((a && b) || PlayerState != SHIP_FLYING) {
    DrawWhiteKey(x, y, 48, 32, PLM, PL, 0, sy);
  } else {
    BitBlt(Canvas(), x, y, 48, 32, PLM, 0, sy, SRCPAINT);  // blinking: the white silhouette
  }
  if (TestSwitches[SWITCH_HIT_BOXES] == -1)
    OutlineBox(PlayerX + PlayerHitLeft, PlayerY + PlayerHitTop, PlayerX + PlayerHitRight,
               PlayerY + PlayerHitBottom, 12);
}

void DrawGuarders() {
  // Guarders are drawn only while docked; both use the sheet chosen by ScreenCounters[3], with row
  // 24*i for guarder i.
  if (GuarderLaunch[LAUNCH_PHASE] != LAUNCH_DOCKED) return;
  const Surface* mask = Sheet(SHEET_OPTPLM, ScreenCounters[3]);
  const Surface* picture = Sheet(SHEET_OPTPL, ScreenCounters[3]);
  for (int i = 0; i <= 1; ++i) {
    const int x = nearest(GuarderX[i]), y = nearest(GuarderY[i]);
    const int sx = 24 * GuarderFrame[i], sy = 24 * i;
    if (mask != nullptr && picture != nullptr) {
      if (!(SceneVars[SCENE_GUARDER_BLINK] > 0) || OddRounded(SceneVars[SCENE_GUARDER_BLINK]))
        DrawWhiteKey(x, y, 24, 24, *mask, *picture, sx, sy);
      else
        BitBlt(Canvas(), x, y, 24, 24, *mask, sx, sy, SRCPAINT);
    }
    if (TestSwitches[SWITCH_HIT_BOXES] == -1)
      OutlineBox(GuarderX[i] + GuarderHitLeft, GuarderY[i] + GuarderHitTop,
                 GuarderX[i] + GuarderHitRight, GuarderY[i] + GuarderHitBottom, 14);
  }
}

void DrawPlayerShots() {
  // Slots 0 to 50 inclusive, 51 in all; only active exactly 1 is drawn.
  for (int i = 0; i <= 50; ++i) {
    const PlayerShot& p = PlayerShots[i];
    if (p.active != 1) continue;
    const Surface* mask = Sheet(SHEET_TOKUM, p.picture);
    const Surface* picture = Sheet(SHEET_TOKU, p.picture);
    if (mask != nullptr && picture != nullptr)
      DrawBlackKey(nearest(p.x), nearest(p.y), p.width, p.height, *mask, *picture,
                   p.spriteColumn * p.width, p.spriteRow * p.height);
    if (TestSwitches[SWITCH_HIT_BOXES] == -1)
      OutlineBox(p.x + p.hitLeft, p.y + p.hitTop, p.x + p.hitRight, p.y + p.hitBottom, 13);
  }
}

void DrawEnemyShots() {
  for (int i = 0; i <= LAST_ENEMY_SHOT_SLOT; ++i) {
    const EnemyShot& e = EnemyShots[i];
    if (e.active != 1) continue;
    const Surface* mask = Sheet(SHEET_TOKUM, e.picture);
    const Surface* picture = Sheet(SHEET_TOKU, e.picture);
    if (mask != nullptr && picture != nullptr)
      DrawBlackKey(nearest(e.x), nearest(e.y), e.width, e.height, *mask, *picture,
                   e.spriteColumn * e.width + e.sourceX, e.spriteRow * e.height + e.sourceY);
    if (TestSwitches[SWITCH_HIT_BOXES] == -1 && e.intangible == 0)
      OutlineBox(e.x + e.hitLeft, e.y + e.hitTop, e.x + e.hitRight, e.y + e.hitBottom, 13);
  }
}

}  // namespace

void ComposeFrame(Integer present) {
  // MSCREEN is cleared only where the finished picture will not be copied over it whole.
  const bool shown = present == 0 && PictureWanted && BltCoversWhole(MSCREEN, 480, 480, Canvas(), 0, 0);
  if (PictureWanted && !shown) ClearSurface(MSCREEN);
  // The backdrop clears the canvas and refreshes the hit map, so every later HitMapPaste lands on
  // this frame's map.
  ComposeBackdrop(StageNumber, true);
  DrawEnemies();
  DrawBlasts();
  DrawShip();
  DrawGuarders();
  DrawPlayerShots();
  DrawEnemyShots();
  // The flash covers all sprites but comes before the status, banners and overlays, which stay
  // visible.
  if (SceneVars[SCENE_WHITE_FLASH] > 0) {
    DrawBox(Canvas(), 0, 0, 480, 480, PaletteColor(15), true);
    SceneVars[SCENE_WHITE_FLASH] -= 1;
    // Clamps fractional counts, e.g. 0.5 falls to -0.5 and is set to 0.
    if (!(SceneVars[SCENE_WHITE_FLASH] > 0)) SceneVars[SCENE_WHITE_FLASH] = 0;
  }
  if (StageNumber > 0) DrawStatus();
  if (StageNumber == STAGE_STAFF_ROLL) {
    DrawBlackKey(0, LayerMapRow[1], 544, 544, MASTER[2], MASTER[1], 0, 0);
  }
  // The banner shows only when the value is exactly 1.0.
  if (SceneVars[SCENE_CLEAR_BANNER] == 1.0) DrawBlackKey(80, 200, 330, 65, MOJIM[7], MOJI[7], 0, 0);
  if (DemoPlay == -1 && GameMode == MODE_STAGE) {
    // A shadow in colour 9, two pixels down and right, then the text in colour 15 over it.
    DrawText(Canvas(), "DEMO PLAY", 20, 9, 182, 242, 1);
    DrawText(Canvas(), "DEMO PLAY", 20, 15, 180, 240, 1);
  }
  // The pause banner is drawn last, over everything, before the copy to MSCREEN.
  if (GameMode == MODE_PAUSE) DrawBlackKey(140, 220, 205, 50, MOJIM[8], MOJI[8], 0, 0);
  if (present == 0 && PictureWanted) BitBlt(MSCREEN, 0, 0, 480, 480, Canvas(), 0, 0, SRCCOPY);
}
