// The two tile layers: painting tiles from the maps, the generic scroll that shifts a layer and
// refills one edge, the parallax bands, and the dispatch to each stage's backdrop script.
#include "enemies/enemies.h"
#include "render/hit_map.h"
#include "render/render.h"
#include "stage/backdrop_scripts.h"
#include "stage/stage.h"

void CopyTile(Surface& layer, int x, int y, const Surface& sheet, int t) {
  // Tiles sit ten to a column; a number beyond the sheet falls outside it and copies nothing.
  BitBlt(layer, x, y, 32, 32, sheet, 32 * (t / 10), 32 * (t % 10), SRCCOPY);
}

void UseStageTileSheet(int k) {
  if (k < 1 || k > 5) return;  // no such sheet: the current tiles serve
  LoadedTileSheet = static_cast<Integer>(k);
  HAI[1] = HAIP[k];
  HAI[2] = HAIPM[k];
  HAI[1].background = HAI[2].background = WHITE;
}

int ReplacementTile(int t) {
  static constexpr int TILES[10] = {34, 35, 36, 37, 6, 5, 19, 43, 53, 16};  // cells 190..199
  return t >= 190 && t <= 199 ? TILES[t - 190] : 0;
}

void DrawMapCell(int column, int row, int cellX, int cellY, int layer, int sheet) {
  const int c = (cellX + column) & 255, r = (cellY + row) & 255;
  int t = layer == 0 ? BackMap(c, r) : StageMap(c, r);
  if (layer == 1 && t > 99 && t < 179) {
    if (FindFreeEnemySlot() >= 0) {  // the cell will make its enemy
      ++Tally.fromMap;
      Tally.mapKinds[t] = true;
    }
    SpawnEnemy(0, static_cast<Integer>(t), static_cast<Integer>(cellX), static_cast<Integer>(cellY),
               static_cast<Integer>(cellX + column), static_cast<Integer>(cellY + row));
    t = 0;
  }
  if (layer == 1 && t > 178 && t < 200) {
    SpawnBlast(0, static_cast<Integer>(t - 100), static_cast<Integer>(cellX), static_cast<Integer>(cellY));
    t = ReplacementTile(t);
  }
  if (sheet < 0 || sheet > 2 || layer < 0 || layer > 1) return;
  CopyTile(MASTER[layer], 32 * cellX, 32 * cellY, HAI[sheet], t);
  if (layer == 1) CopyTile(MASTER[2], 32 * cellX, 32 * cellY, HAI[2], t);
}

namespace {

// Shifts a layer (and the front layer's mask with it) by one tile over itself.
void ShiftLayer(int layer, int dx, int dy) {
  const int sx = dx < 0 ? 32 : 0, sy = dy < 0 ? 32 : 0;
  const int x = dx > 0 ? 32 : 0, y = dy > 0 ? 32 : 0;
  BitBlt(MASTER[layer], x, y, 544, 544, MASTER[layer], sx, sy, SRCCOPY);
  if (layer == 1) ShiftFrontMask(dx, dy);
}

}  // namespace

void GenericScroll() {
  for (int L = 0; L <= 1; ++L) {
    LayerOffsetX[L] = static_cast<Integer>(LayerOffsetX[L] + LayerSpeedX[L]);
    LayerOffsetY[L] = static_cast<Integer>(LayerOffsetY[L] + LayerSpeedY[L]);
    // A crossed tile edge shifts the layer and refills the uncovered row or column; the offset
    // restarts at 32 whatever the overshoot was.
    if (LayerOffsetY[L] < 1) {
      ShiftLayer(L, 0, 32);
      LayerMapRow[L] = static_cast<Integer>(LayerMapRow[L] - 1);
      LayerOffsetY[L] = 32;
      for (int cx = 0; cx <= 16; ++cx) DrawMapCell(LayerMapColumn[L], LayerMapRow[L], cx, 0, L, L);
    }
    if (LayerOffsetY[L] > 63) {
      ShiftLayer(L, 0, -32);
      LayerMapRow[L] = static_cast<Integer>(LayerMapRow[L] + 1);
      LayerOffsetY[L] = 32;
      for (int cx = 0; cx <= 16; ++cx) DrawMapCell(LayerMapColumn[L], LayerMapRow[L], cx, 16, L, L);
    }
    if (LayerOffsetX[L] < 1) {
      ShiftLayer(L, 32, 0);
      LayerMapColumn[L] = static_cast<Integer>(LayerMapColumn[L] - 1);
      LayerOffsetX[L] = 32;
      for (int cy = 0; cy <= 16; ++cy) DrawMapCell(LayerMapColumn[L], LayerMapRow[L], 0, cy, L, L);
    }
    if (LayerOffsetX[L] > 63) {
      ShiftLayer(L, -32, 0);
      LayerMapColumn[L] = static_cast<Integer>(LayerMapColumn[L] + 1);
      LayerOffsetX[L] = 32;
      for (int cy = 0; cy <= 16; ++cy) DrawMapCell(LayerMapColumn[L], LayerMapRow[L], 16, cy, L, L);
    }
  }
}

void ScrollBand(int i) {
  if (i < 2 || i > 9) return;
  LayerOffsetX[i] = static_cast<Integer>(LayerOffsetX[i] + LayerSpeedX[i]);
  if (LayerOffsetX[i] < -479) LayerOffsetX[i] = 0;
}

void CopyBackLayerToStrip() { BitBlt(MASTER[3], 0, 0, 544, 544, MASTER[0], 0, 0, SRCCOPY); }

void PaintBackLayer() {
  for (int row = 0; row <= 16; ++row)
    for (int column = 0; column <= 16; ++column)
      CopyTile(MASTER[0], 32 * column, 32 * row, HAI[0],
               BackMap(LayerMapColumn[0] + column, LayerMapRow[0] + row));
}

void UpdateBackdrop(Integer stage) {
  if (stage < 0 || stage > 7) return;  // the scripted text stages do not scroll here
  GenericScroll();
  switch (stage) {
    case 1: BackdropStage1(); break;
    case 2: BackdropStage2(); break;
    case 3: BackdropStage3(); break;
    case 4: BackdropStage4(); break;
    case 5: BackdropStage5(); break;
    case 6: BackdropStage6(); break;
    case 7: BackdropStage7(); break;
    default: break;
  }
}
