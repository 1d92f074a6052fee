// The enemy pictures against the enemy code: every cell a kind can show lies inside its sheet,
// the sheets keep the white-key convention, and no two pictures or cells of a sheet are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "../tools/assetgen/pictures/enemy_layout.h"
#include "enemies/behaviours.h"
#include "enemy_field.h"
#include "frontend/frontend.h"
#include "story/scene_catalogue.h"

namespace {

const Surface* Picture(int index) { return SheetSurface(SHEET_EN, index); }
const Surface* Mask(int index) { return SheetSurface(SHEET_ENM, index); }

bool CellInside(int picture, int width, int height, int column, int row) {
  const Surface* s = Picture(picture);
  return s != nullptr && column >= 0 && row >= 0 && (column + 1) * width <= s->width &&
         (row + 1) * height <= s->height;
}

std::string Where(int kind, int picture, int column, int row) {
  return "kind " + std::to_string(kind) + ", EN " + std::to_string(picture) + " column " +
         std::to_string(column) + " row " + std::to_string(row);
}

// The uses listed for a kind; empty when the table does not know it.
std::vector<EnemyCellUse> UsesOf(int kind) {
  std::vector<EnemyCellUse> uses;
  for (const EnemyCellUse& u : ENEMY_CELL_USES)
    if (u.kind == kind) uses.push_back(u);
  return uses;
}

class ArtTest : public EnemyFieldTest {};

TEST_F(ArtTest, EveryListedCellLiesInsideItsSheet) {
  std::vector<EnemyCellUse> uses(std::begin(ENEMY_CELL_USES), std::end(ENEMY_CELL_USES));
  uses.push_back(OPENING_CRAFT_USE);
  for (const EnemyCellUse& u : uses)
    for (int column = u.firstColumn; column <= u.lastColumn; ++column)
      for (int row = u.firstRow; row <= u.lastRow; ++row)
        EXPECT_TRUE(CellInside(u.picture, u.width, u.height, column, row)) << Where(u.kind, u.picture, column, row);
}

// SpawnEnemy gives each kind (and the companions it brings) a picture, a size and a first cell;
// they must be among the cells the table lists for that kind.
TEST_F(ArtTest, SpawnedKindsStartOnListedCells) {
  // The fragments of a large rock start in columns 8 and 10 of their four-column sheet and show
  // nothing until their first tumble: the only cells the code reads outside a sheet.
  const std::set<int> startsOutside = {56, 57};
  SpecialMode = 1;  // the mines only live in the special mode
  for (const Integer stage : {1, 2, 6, 7}) {
    StageNumber = stage;
    for (Integer kind = 1; kind < 300; ++kind) {
      for (EnemySlot& e : Enemies) e = EnemySlot{};
      EnemySlot& parent = PlaceEnemy(0, 108, 200, 200, 64, 32);  // a hatch, for the runner
      parent.spriteRow = 0;
      SeedRandom(1);
      SpawnEnemy(0, kind, 1, 1, 1, 0);
      for (int s = 1; s <= 30; ++s) {
        const EnemySlot& e = Enemies[s];
        if (e.kind == 0 || e.picture == 0) continue;
        const int asked = s == 1 ? kind : e.kind;  // the first slot may have changed its kind
        if (startsOutside.count(asked)) {
          EXPECT_FALSE(CellInside(e.picture, e.width, e.height, e.spriteColumn, e.spriteRow)) << asked;
          continue;
        }
        const std::vector<EnemyCellUse> uses = UsesOf(e.kind);
        bool listed = false;
        for (const EnemyCellUse& u : uses)
          listed |= u.picture == e.picture && u.width == e.width && u.height == e.height &&
                    e.spriteColumn >= u.firstColumn && e.spriteColumn <= u.lastColumn &&
                    e.spriteRow >= u.firstRow && e.spriteRow <= u.lastRow;
        EXPECT_TRUE(listed) << Where(e.kind, e.picture, e.spriteColumn, e.spriteRow) << " in stage " << stage
                            << " (" << e.width << "x" << e.height << ")";
      }
    }
  }
}

// The columns the behaviours compute from an angle stay in the ranges the table gives.
TEST_F(ArtTest, AimedColumnsStayInTheirRanges) {
  const EnemyCellUse turret = UsesOf(101).front(), missile = UsesOf(79).front();
  for (int a = -720; a <= 720; ++a) {
    const double angle = a / 4.0;
    const Integer t = TurretColumn(angle), m = MissileColumn(angle, 0);
    EXPECT_TRUE(t >= turret.firstColumn && t <= turret.lastColumn) << angle;
    EXPECT_TRUE(m >= missile.firstColumn && m <= missile.lastColumn) << angle;
  }
}

// White key: the mask is white on black; the picture white outside the shape and never white
// inside it.
TEST_F(ArtTest, SheetsKeepTheWhiteKey) {
  for (const EnemySheetLayout& l : ENEMY_SHEET_LAYOUT) {
    const Surface* p = Picture(l.picture);
    const Surface* m = Mask(l.picture);
    ASSERT_TRUE(p && m) << l.picture;
    ASSERT_EQ(p->width, m->width);
    ASSERT_EQ(p->height, m->height);
    int wrong = 0;
    for (size_t i = 0; i < p->pixels.size(); ++i) {
      const Colour mask = m->pixels[i], picture = p->pixels[i];
      if (mask != WHITE && mask != BLACK) ++wrong;
      else if (mask == BLACK && picture != WHITE) ++wrong;
      else if (mask == WHITE && picture == WHITE) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "EN " << l.picture;
  }
}

// What a cell shows: its picture's colours inside its mask.
std::vector<Colour> CellContent(int picture, int x0, int y0, int w, int h) {
  const Surface* p = Picture(picture);
  const Surface* m = Mask(picture);
  std::vector<Colour> out;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const size_t i = static_cast<size_t>(y) * p->width + x;
      out.push_back(m->pixels[i] == WHITE ? p->pixels[i] : NO_PIXEL);
    }
  return out;
}

TEST_F(ArtTest, PicturesAndTheirCellsAllDiffer) {
  std::vector<std::vector<Colour>> wholes;
  for (const EnemySheetLayout& l : ENEMY_SHEET_LAYOUT) {
    const Surface* p = Picture(l.picture);
    ASSERT_TRUE(p);
    const std::vector<Colour> whole = CellContent(l.picture, 0, 0, p->width, p->height);
    for (size_t k = 0; k < wholes.size(); ++k)
      EXPECT_NE(whole, wholes[k]) << "EN " << l.picture << " is EN " << k + 1 << " again";
    wholes.push_back(whole);
    // Every cell shows something, and no two cells of a sheet are the same frame.
    std::vector<std::vector<Colour>> cells;
    for (int row = 0; row < l.rows; ++row)
      for (int column = 0; column < l.columns; ++column) {
        std::vector<Colour> cell =
            CellContent(l.picture, column * l.cellWidth, row * l.cellHeight, l.cellWidth, l.cellHeight);
        const int shown = static_cast<int>(cell.size()) - static_cast<int>(std::count(cell.begin(), cell.end(), NO_PIXEL));
        EXPECT_GT(shown, l.cellWidth * l.cellHeight / 50) << Where(0, l.picture, column, row) << " is empty";
        for (const std::vector<Colour>& other : cells)
          EXPECT_NE(cell, other) << Where(0, l.picture, column, row) << " repeats an earlier cell";
        cells.push_back(std::move(cell));
      }
  }
}

// A story picture laid over another must meet it without a seam: along its edge it shows what the
// picture under it shows there. The expression details and the inserts are the very picture they
// cover, drawn with one thing changed, so their outer ring of pixels must match. Every place is
// taken from the tables the game lays the pictures by.
struct Overlay {
  int detail;     // the VISU picture laid
  int cellX;      // the part of it laid (VISU 2 has two cells)
  int w, h;       // the size laid
  Surface under;  // what it is laid over
  int x, y;       // where its corner lies on `under`
};

Surface Visu(int index) {
  const Surface* s = SheetSurface(SHEET_VISU, index);
  return s ? *s : Surface{};
}

std::vector<Overlay> StoryOverlays() {
  std::vector<Overlay> overlays;
  for (const PortraitDetail& d : PORTRAIT_DETAILS)
    if (d.base != d.face) overlays.push_back({d.face, 0, d.width, d.height, Visu(d.base), d.x, d.y});
  // The spare expression (NIVE with her eyes closed) is cut where her detail 35 lies.
  const PortraitDetail& nive = *PortraitDetailOf(35);
  overlays.push_back({36, 0, nive.width, nive.height, Visu(nive.base), nive.x, nive.y});
  for (int cell = 0; cell < 2; ++cell)
    overlays.push_back({2, cell * FIGURE_FACE.w, FIGURE_FACE.w, FIGURE_FACE.h, Visu(1), FIGURE_FACE.x - FULL_FIGURE.x,
                        FIGURE_FACE.y - FULL_FIGURE.y});
  // An insert lies on the background of the first picture that shows it, with the inserts laid
  // before it there.
  for (const SceneDetail& d : SCENE_DETAILS) {
    const int n = d.first;
    Surface under;
    ResizeSurface(under, SCENE_PANEL_W, SCENE_PANEL_H);
    if (const Surface* vis = SheetSurface(SHEET_VIS, SceneBackgroundOf(n)->vis))
      BitBlt(under, 0, 0, SCENE_PANEL_W, SCENE_PANEL_H, *vis, 0, 0, SRCCOPY);
    for (const SceneDetail* e = SCENE_DETAILS; e != &d; ++e)
      if (n >= e->first && n <= e->last) BitBlt(under, e->x, e->y, e->width, e->height, Visu(e->visu), 0, 0, SRCCOPY);
    overlays.push_back({d.visu, 0, d.width, d.height, under, d.x, d.y});
  }
  return overlays;
}

TEST_F(ArtTest, StoryDetailsMeetThePicturesUnderThem) {
  for (const Overlay& o : StoryOverlays()) {
    const Surface* detail = SheetSurface(SHEET_VISU, o.detail);
    const Surface& under = o.under;
    ASSERT_TRUE(detail && !under.pixels.empty()) << o.detail;
    ASSERT_TRUE(o.cellX + o.w <= detail->width && o.h <= detail->height) << o.detail;
    const int w = o.w, h = o.h;
    int differ = 0, ring = 0;
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < under.width && y < under.height; };
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const int ux = o.x + i, uy = o.y + j;
        // An edge pixel counts where the picture under it goes on past that edge: a seam there
        // would show.
        const bool seen = (i == 0 && inside(ux - 1, uy)) || (j == 0 && inside(ux, uy - 1)) ||
                          (i == w - 1 && inside(ux + 1, uy)) || (j == h - 1 && inside(ux, uy + 1));
        if (!seen) continue;
        ++ring;
        const Colour a = detail->pixels[static_cast<size_t>(j) * detail->width + o.cellX + i];
        const Colour b = under.pixels[static_cast<size_t>(uy) * under.width + ux];
        for (int shift = 0; shift < 24; shift += 8)
          if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 8) {
            ++differ;
            break;
          }
      }
    EXPECT_GT(ring, 0) << "VISU " << o.detail;
    EXPECT_EQ(differ, 0) << "VISU " << o.detail << " (cell at " << o.cellX << ") differs along " << differ << " of "
                         << ring << " edge pixels from the picture under it";
  }
}

// The open silo of a hidden turret is copied whole onto the layer behind: it must be opaque.
TEST_F(ArtTest, OpenSiloFillsItsCell) {
  const Surface* m = Mask(42);
  ASSERT_TRUE(m);
  for (int y = 0; y < 32; ++y)
    for (int x = 224; x < 256; ++x) ASSERT_EQ(m->pixels[static_cast<size_t>(y) * m->width + x], WHITE) << x << "," << y;
}

}  // namespace
