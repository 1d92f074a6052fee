// The front maps st1..st4 and stx: every leg carves its free channel (a ceiling and a floor, or
// two walls, shaped by sixteen-cell terrain pieces) through a band of solid cells as wide as the
// windows it passes; its structures are set in; tied windows share their cells (a cell open in
// one is open in all); then come the placement lists (enemies, bosses, machinery), the decor,
// and the auto-tiler, which picks each solid cell's edge or corner tile from its neighbours.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data_folder.h"
#include "map_common.h"

namespace mapgen {

namespace {

enum Kind : uint8_t { VOID, OPEN, SOLID, FIXED };  // VOID: nobody's; OPEN: the flight channel

struct LayoutCell {
  Kind kind = VOID;
  uint8_t material = 0;
  uint8_t tile = 0;         // FIXED: a decor tile or a placement's value
  bool fixedSolid = false;  // FIXED panels count as terrain for their neighbours
  int8_t leg = -1;          // the leg whose sheet paints the cell
};

struct Layout {
  std::vector<LayoutCell> cells = std::vector<LayoutCell>(MAP_BYTES);
  std::vector<uint8_t> tied = std::vector<uint8_t>(MAP_BYTES, 0);    // shares its cell with a tie
  std::vector<uint8_t> shared = std::vector<uint8_t>(MAP_BYTES, 0);  // painted with two sheets
  LayoutCell& At(int c, int r) { return cells[Index(c, r)]; }
  bool Solid(int c, int r) const {
    const LayoutCell& x = cells[Index(c, r)];
    return x.kind == SOLID || (x.kind == FIXED && x.fixedSolid);
  }
};

// The channel of a leg at cell x along its axis: free cells lo..hi across it, for the window in
// whose middle x is seen, widened where the window moves across (the steps of stage 4).
void ChannelAt(const LegFrame& f, int x, int* lo, int* hi) {
  double bMin = 1e9, bMax = -1e9;
  for (int d = -2; d <= 2; ++d) {
    bMin = std::min(bMin, f.WindowB(x - 8 + d));
    bMax = std::max(bMax, f.WindowB(x - 8 + d));
  }
  *lo = static_cast<int>(std::floor(bMin)) + 1 + f.Near(x);
  *hi = static_cast<int>(std::ceil(bMax)) + 15 - f.Far(x);
}

void CarveChannels(MapId map, Layout* layout) {
  const std::vector<Leg>& legs = Legs();
  for (size_t li = 0; li < legs.size(); ++li) {
    const Leg& leg = legs[li];
    if (leg.map != map) continue;
    const LegFrame f(leg);
    for (int x = leg.open0; x <= leg.open1; ++x) {
      int lo, hi;
      ChannelAt(f, x, &lo, &hi);
      // The engine's cells on this line stay inside the channel.
      const int windowB = static_cast<int>(std::floor(f.CentreB(x)));
      for (const MapCell& e : EngineCells()) {
        if (e.map != map) continue;
        const int ea = f.leg->axis == ACROSS ? e.column : e.row,
                  eb = f.leg->axis == ACROSS ? e.row : e.column;
        if ((ea & 255) != (x & 255)) continue;
        for (int b = windowB + 1; b <= windowB + 15; ++b)
          if ((b & 255) == (eb & 255)) lo = std::min(lo, b), hi = std::max(hi, b);
      }
      for (int b = lo; b <= hi; ++b) {
        LayoutCell& cell = layout->At(f.Column(x, b), f.Row(x, b));
        cell.kind = OPEN;
      }
    }
  }
}

// Fills each leg's band (its windows, and a margin of one cell for the tiler) with solid cells,
// near or far material by side; window cells are claimed before margins.
void FillBands(MapId map, Layout* layout) {
  const std::vector<Leg>& legs = Legs();
  for (int pass = 0; pass < 2; ++pass) {
    const int margin = pass;  // pass 0: the windows themselves; pass 1: their margins
    for (size_t li = 0; li < legs.size(); ++li) {
      const Leg& leg = legs[li];
      if (leg.map != map) continue;
      const LegFrame f(leg);
      for (int a0 = static_cast<int>(std::floor(f.aMin)); a0 <= static_cast<int>(std::ceil(f.aMax));
           ++a0) {
        const double b = f.WindowB(a0);
        const int b0 = static_cast<int>(std::floor(b)) - leg.bob - margin;
        const int b1 = static_cast<int>(std::ceil(b)) + 16 + leg.bob + margin;
        for (int a = a0 - margin; a <= a0 + 16 + margin; ++a)
          for (int bb = b0; bb <= b1; ++bb) {
            LayoutCell& cell = layout->At(f.Column(a, bb), f.Row(a, bb));
            if (cell.leg < 0) cell.leg = static_cast<int8_t>(li);
            if (cell.kind != VOID) continue;
            const bool nearSide = bb < f.CentreB(a) + 8;
            cell.kind = SOLID;
            cell.material = static_cast<uint8_t>(nearSide ? leg.nearMaterial : leg.farMaterial);
          }
      }
    }
  }
}

void PlaceIslands(MapId map, Layout* layout) {
  for (const Leg& leg : Legs()) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    for (int x = leg.open0; x <= leg.open1; ++x) {
      const int k = f.Island(x);
      if (!k) continue;
      const int b = static_cast<int>(std::floor(f.CentreB(x))) + k;
      const int c = f.Column(x, b), r = f.Row(x, b);
      if (IsEngineCell(map, c, r)) continue;
      LayoutCell& cell = layout->At(c, r);
      cell.kind = SOLID;
      cell.material = static_cast<uint8_t>(leg.islandMaterial);
    }
  }
}

// The structures set into each leg (structures.txt): their rows go where the stamp's anchor puts
// them in the window seen at the structure's middle; decor by the legend, terrain by material.
void PlaceStamps(MapId map, Layout* layout) {
  const std::vector<Leg>& legs = Legs();
  for (size_t li = 0; li < legs.size(); ++li) {
    const Leg& leg = legs[li];
    if (leg.map != map) continue;
    const LegFrame f(leg);
    const StageSheetLayout sheet = StageSheetLayoutOf(leg.sheet);
    const bool across = leg.axis == ACROSS;
    for (const StampText& stamp : leg.stamps) {
      const StructureText* st = FindStructure(stamp.structure);
      if (!st) continue;
      // Along the leg a structure's extent is its width (across legs) or its height.
      const int rows = static_cast<int>(st->rows.size()), cols = static_cast<int>(st->rows[0].size());
      const int along = across ? cols : rows, thick = across ? rows : cols;
      for (int k = 0; k < stamp.times; ++k) {
        const int a0 = stamp.at + k * stamp.step;
        const int w = static_cast<int>(std::floor(f.CentreB(a0 + along / 2)));
        int b0 = w + stamp.offset;
        if (stamp.anchor == "top" || stamp.anchor == "left") b0 = w;
        if (stamp.anchor == "bottom" || stamp.anchor == "right") b0 = w + WINDOW - thick;
        if ((across && (stamp.anchor == "left" || stamp.anchor == "right")) ||
            (!across && (stamp.anchor == "top" || stamp.anchor == "bottom")))
          Problem("%s: leg %s goes %s, no %s anchor", st->name.c_str(), leg.name,
                  across ? "across" : "up and down", stamp.anchor.c_str());
        for (int j = 0; j < rows; ++j)
          for (int i = 0; i < cols; ++i) {
            const char ch = st->rows[j][stamp.flip ? cols - 1 - i : i];
            if (ch == '.') continue;
            const int c = across ? a0 + i : b0 + i, r = across ? b0 + j : a0 + j;
            LayoutCell& cell = layout->At(c, r);
            if (cell.leg < 0) {
              Problem("leg %s: stamp %s at %d reaches (%d,%d), outside the leg", leg.name,
                      st->name.c_str(), a0, c, r);
              continue;
            }
            if (ch == '_') {
              cell.kind = OPEN;
            } else if (ch >= '0' && ch <= '3') {
              if (ch - '0' >= sheet.materialCount)
                Problem("leg %s: stamp %s: sheet %d has no material %c", leg.name, st->name.c_str(), leg.sheet, ch);
              cell.kind = SOLID;
              cell.material = static_cast<uint8_t>(ch - '0');
            } else {
              std::string name;
              for (const auto& [key, decor] : ReadMapTexts().legend)
                if (key == ch) name = decor;
              bool ok = !name.empty();
              const Decor d = ok ? DecorNamed(name, &ok) : DECOR_LAMP;
              if (!ok || sheet.decor[d] < 0) {
                Problem("leg %s: stamp %s: '%c' is no decor piece of sheet %d", leg.name, st->name.c_str(), ch, leg.sheet);
                continue;
              }
              cell.kind = FIXED;
              cell.fixedSolid = false;
              cell.tile = static_cast<uint8_t>(sheet.decor[d]);
            }
          }
      }
    }
  }
}

// Tied windows share their cells; one cell of margin around them is shared too, so that the
// tiler sees the same neighbours in every copy. Open beats solid beats nobody's.
void ShareTiedCells(MapId map, Layout* layout) {
  CellClasses classes;
  for (const Tie& t : Ties()) {
    if (t.map != map) continue;
    for (int i = -1; i <= WINDOW; ++i)
      for (int j = -1; j <= WINDOW; ++j)
        classes.Join(Index(t.srcColumn + i, t.srcRow + j), Index(t.dstColumn + i, t.dstRow + j));
  }
  std::vector<int> best(MAP_BYTES, -1);
  auto rank = [](Kind k) { return k == OPEN ? 3 : k == SOLID ? 2 : 1; };
  for (int i = 0; i < MAP_BYTES; ++i) {
    const int root = classes.Find(i);
    if (root != i) layout->tied[i] = layout->tied[root] = 1;
    if (best[root] < 0 || rank(layout->cells[i].kind) > rank(layout->cells[best[root]].kind))
      best[root] = i;
  }
  std::vector<LayoutCell> merged = layout->cells;
  for (int i = 0; i < MAP_BYTES; ++i) {
    const LayoutCell& b = layout->cells[best[classes.Find(i)]];
    merged[i].kind = b.kind;
    merged[i].material = b.material;
    if (merged[i].leg < 0) merged[i].leg = b.leg;
  }
  layout->cells = std::move(merged);
  // A cell painted with two sheets makes every cell of its class plain too.
  std::vector<uint8_t> sharedClass(MAP_BYTES, 0);
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c)
      if (InRects(SharedCells(), map, c, r)) sharedClass[classes.Find(Index(c, r))] = 1;
  for (int i = 0; i < MAP_BYTES; ++i) layout->shared[i] = sharedClass[classes.Find(i)];
}

// Cells where nothing but terrain may go: tied, shared, emptied by the engine or written by it.
bool Reserved(MapId map, const Layout& layout, int c, int r) {
  const int i = Index(c, r);
  return layout.tied[i] || layout.shared[i] || InRects(DifficultyCells(), map, c, r) ||
         IsEngineCell(map, c, r);
}

// What a placement value is: an enemy kind, one of the machinery cells whose objects the game
// sets up, or nothing the game can use.
enum PlacementKind { PLACE_ENEMY, PLACE_STRIP, PLACE_SCENERY, PLACE_PANEL, PLACE_BAD };
PlacementKind KindOfPlacement(int v) {
  if (v >= 100 && v <= 178) return PLACE_ENEMY;
  if ((v >= 179 && v <= 185) || v == 189) return PLACE_SCENERY;  // moving scenery in open air
  if (v >= 186 && v <= 188) return PLACE_STRIP;  // rock strips sliding out: no tile of their own
  if (v >= 190 && v <= 199) return PLACE_PANEL;  // wall panels over the sheet's socket tile
  return PLACE_BAD;
}
bool IsBossKind(int v) {
  return v == 106 || v == 107 || v == 160 || v == 161 || v == 164 || v == 165 || v == 174 ||
         v == 177;
}
bool InWindow(int c, int r, int column, int row) {
  return ((c - column) & 255) < WINDOW && ((r - row) & 255) < WINDOW;
}

// A placement on a surface: the free cell on the floor or under the ceiling of its column (next
// to the left or right wall on its row) within the window of its leg that shows the cell.
bool ResolveAnchor(const PlacementText& p, const Layout* layout, int* c, int* r) {
  const Leg* leg = nullptr;
  for (const Leg& l : Legs())
    if (p.leg == l.name) leg = &l;
  if (!leg) return false;
  const LegFrame f(*leg);
  const bool across = leg->axis == ACROSS;
  const std::string& anchor = across ? p.rowAnchor : p.columnAnchor;
  if (anchor.empty() || !(across ? p.columnAnchor.empty() : p.rowAnchor.empty())) return false;
  const int x = across ? p.column : p.row;
  const int w = static_cast<int>(std::floor(f.CentreB(x)));
  const bool far = anchor == "floor" || anchor == "right";
  auto solid = [&](int b) { return layout->Solid(f.Column(x, b), f.Row(x, b)); };
  auto open = [&](int b) { return layout->cells[Index(f.Column(x, b), f.Row(x, b))].kind == OPEN; };
  // The first free cell from the surface inwards, within the visible rows (columns).
  for (int k = 1; k <= 15; ++k) {
    const int b = far ? w + 16 - k : w + k;
    if (open(b) && solid(far ? b + 1 : b - 1)) {
      *c = f.Column(x, b) & 255, *r = f.Row(x, b) & 255;
      return true;
    }
  }
  return false;
}

// The placement lists of the stages in this map: enemies and strips go into the open, panels
// into walls; none where the engine writes, where two windows share cells, where the route
// repaints or on a first screen.
void PlacePlacements(MapId map, Layout* layout) {
  const std::vector<Leg>& legs = Legs();
  for (const StageText& st : ReadMapTexts().stages) {
    if (st.map != FRONT_FILES[map]) continue;
    for (const PlacementText& p : st.placements) {
      int c = p.column & 255, r = p.row & 255;
      auto fail = [&](const char* why) {
        Problem("%s:%d: (%d,%d) %d: %s", p.file.c_str(), p.line, c, r, p.value, why);
      };
      if (!p.columnAnchor.empty() || !p.rowAnchor.empty()) {
        if (!ResolveAnchor(p, layout, &c, &r)) { fail("no such surface in the leg's window"); continue; }
      }
      LayoutCell& cell = layout->At(c, r);
      const PlacementKind kind = KindOfPlacement(p.value);
      if (kind == PLACE_BAD) { fail("no object of the game is made from this value"); continue; }
      if (cell.kind == FIXED) {
        fail(cell.tile >= 100 ? "the cell is taken by another placement" : "a decor piece is there");
        continue;
      }
      // Stages 1 and 6 fly through empty windows of their own: open air, no legs.
      const bool air = InRects(EmptyAreas(), map, c, r);
      if (cell.leg < 0 && !air) { fail("no route passes the cell"); continue; }
      if (IsEngineCell(map, c, r) || InRects(DifficultyCells(), map, c, r)) {
        fail("the engine writes or empties this cell"); continue;
      }
      // A shared cell is fine for an enemy, which leaves an empty tile, but not for a panel or
      // scenery, which two windows would show twice.
      if (layout->shared[Index(c, r)] ||
          (layout->tied[Index(c, r)] && (kind == PLACE_PANEL || kind == PLACE_SCENERY))) {
        fail("two windows share this cell"); continue;
      }
      if (InRects(RepaintedAreas(), map, c, r)) { fail("the route paints this cell again and again"); continue; }
      bool first = false;
      for (const FirstScreen& f : FirstScreens())
        if (f.map == map && InWindow(c, r, f.column, f.row) && (!f.bossRestart || IsBossKind(p.value)))
          first = true;
      if (first) { fail("it lies on a first screen, where nothing comes to life"); continue; }
      if (kind == PLACE_PANEL) {
        if (cell.kind != SOLID) { fail("a wall panel goes into a wall"); continue; }
        if (InRects(EmptyAreas(), map, c, r)) { fail("this front layer is never drawn"); continue; }
        if (StageSheetLayoutOf(legs[cell.leg].sheet).socket[p.value - 190] < 0) {
          fail("the leg's sheet draws no socket for this panel"); continue;
        }
      } else if (cell.kind != OPEN && !(air && cell.kind == VOID)) {
        fail("it lies in the terrain"); continue;
      }
      cell.kind = FIXED;
      cell.fixedSolid = kind == PLACE_PANEL;
      cell.tile = static_cast<uint8_t>(p.value);
    }
  }
}

// Route plates for the previews: every 16 cells along a leg, the cell number div 16 on the
// outermost visible row (column) of the ceiling or floor (left or right wall).
void GatherPlates(MapId map, std::vector<RoutePlate>* plates) {
  for (const Leg& leg : Legs()) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    for (int x = ((leg.open0 + 15) / 16) * 16; x + 1 <= leg.open1; x += 16) {
      if (x < 0) continue;
      const int windowB = static_cast<int>(std::lround(f.CentreB(x)));
      // Under a ceiling the plate sits one row in: the status line covers the top row.
      const int b = leg.markers == MARK_FAR ? windowB + 15 : windowB + (leg.axis == ACROSS ? 2 : 1);
      plates->push_back({map, f.Column(x, b) & 255, f.Row(x, b) & 255, x / 16});
    }
  }
}

// Decor that runs along a surface instead of sitting on one cell.
int DecorRun(Decor d) {
  switch (d) {
    case DECOR_PIPE_H: case DECOR_GIRDER_H: case DECOR_VEIN_H:
    case DECOR_PIPE_V: case DECOR_GIRDER_V: case DECOR_VEIN_V:
      return 3;
    case DECOR_LADDER:
      return 4;
    default:
      return 1;
  }
}

// Decor hangs under ceilings and stands on floors (clings to walls), on flat stretches where the
// channel is tall enough to keep eight free rows, never on reserved cells.
void PlaceDecor(MapId map, Layout* layout) {
  for (const Leg& leg : Legs()) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    const StageSheetLayout sheet = StageSheetLayoutOf(leg.sheet);
    for (int side = 0; side < 2; ++side) {
      const std::vector<Decor>& kinds = side == 0 ? leg.hang : leg.stand;
      if (kinds.empty()) continue;
      for (int x = leg.open0 + 2; x <= leg.open1 - 6; ++x) {
        const uint32_t h = CellHash(x * 3 + side, static_cast<int>(map) * 17 + 5);
        if (h % 7 != 0) continue;
        const Decor d = kinds[(h >> 8) % kinds.size()];
        const int tile = sheet.decor[d];
        if (tile < 0) continue;
        const int run = DecorRun(d);
        // The free span across the leg at x, found from the window's middle.
        auto span = [&](int xx, int* lo, int* hi) {
          const int mid = static_cast<int>(std::floor(f.CentreB(xx))) + 8;
          if (layout->At(f.Column(xx, mid), f.Row(xx, mid)).kind != OPEN) return false;
          *lo = *hi = mid;
          while (layout->At(f.Column(xx, *lo - 1), f.Row(xx, *lo - 1)).kind == OPEN &&
                 *lo > mid - 16)
            --*lo;
          while (layout->At(f.Column(xx, *hi + 1), f.Row(xx, *hi + 1)).kind == OPEN &&
                 *hi < mid + 16)
            ++*hi;
          return true;
        };
        int lo0, hi0;
        if (!span(x, &lo0, &hi0) || hi0 - lo0 + 1 < 9) continue;
        const int b = side == 0 ? lo0 : hi0;
        const int wall = side == 0 ? b - 1 : b + 1;
        bool ok = true;
        for (int k = 0; k < run && ok; ++k) {
          int lo, hi;
          ok = span(x + k, &lo, &hi) && hi - lo + 1 >= 9 && (side == 0 ? lo : hi) == b &&
               layout->At(f.Column(x + k, wall), f.Row(x + k, wall)).kind == SOLID &&
               !Reserved(map, *layout, f.Column(x + k, b), f.Row(x + k, b)) &&
               !InRects(DifficultyCells(), map, f.Column(x + k, wall), f.Row(x + k, wall));
        }
        // Keep a free cell between decor pieces.
        for (int k = -1; k <= run && ok; ++k)
          ok = layout->At(f.Column(x + k, b), f.Row(x + k, b)).kind == OPEN;
        if (!ok) continue;
        for (int k = 0; k < run; ++k) {
          LayoutCell& cell = layout->At(f.Column(x + k, b), f.Row(x + k, b));
          cell.kind = FIXED;
          cell.fixedSolid = false;
          cell.tile = static_cast<uint8_t>(tile);
        }
        x += run + 2;
      }
    }
  }
}

// =====================================================================================
// Front maps: the auto-tiler
// =====================================================================================

// The member a solid cell needs, from which of its neighbours are terrain.
MaterialMember MemberFor(const Layout& l, int c, int r) {
  const bool up = l.Solid(c, r - 1), down = l.Solid(c, r + 1);
  const bool left = l.Solid(c - 1, r), right = l.Solid(c + 1, r);
  const int exposed = (up ? 0 : 1) | (down ? 0 : 2) | (left ? 0 : 4) | (right ? 0 : 8);
  switch (exposed) {
    case 0: {
      if (!l.Solid(c - 1, r - 1)) return MEMBER_INNER_TL;
      if (!l.Solid(c + 1, r - 1)) return MEMBER_INNER_TR;
      if (!l.Solid(c - 1, r + 1)) return MEMBER_INNER_BL;
      if (!l.Solid(c + 1, r + 1)) return MEMBER_INNER_BR;
      const uint32_t h = CellHash(c, r) % 12;
      return h == 0 ? MEMBER_FILL_C : h < 3 ? MEMBER_FILL_B : MEMBER_FILL;
    }
    case 1:
      return MEMBER_TOP;
    case 2:
      return MEMBER_BOTTOM;
    case 4:
      return MEMBER_LEFT;
    case 8:
      return MEMBER_RIGHT;
    case 1 | 4:
      return MEMBER_TOP_LEFT;
    case 1 | 8:
      return MEMBER_TOP_RIGHT;
    case 2 | 4:
      return MEMBER_BOTTOM_LEFT;
    case 2 | 8:
      return MEMBER_BOTTOM_RIGHT;
    case 1 | 2:
      return MEMBER_LEDGE;
    case 4 | 8:
      return MEMBER_PILLAR;
    case 1 | 2 | 4:
      return MEMBER_LEDGE_LEFT;
    case 1 | 2 | 8:
      return MEMBER_LEDGE_RIGHT;
    case 1 | 2 | 4 | 8:
      return MEMBER_LONE;
    default:
      return MEMBER_PILLAR;  // a one-wide spike's end: no tile of its own
  }
}

// The nearest plain shape (fills and straight edges only) for cells two sheets paint.
MaterialMember PlainMember(MaterialMember m) {
  switch (m) {
    case MEMBER_TOP_LEFT:
    case MEMBER_TOP_RIGHT:
    case MEMBER_LEDGE:
    case MEMBER_LEDGE_LEFT:
    case MEMBER_LEDGE_RIGHT:
    case MEMBER_LONE:
      return MEMBER_TOP;
    case MEMBER_BOTTOM_LEFT:
    case MEMBER_BOTTOM_RIGHT:
      return MEMBER_BOTTOM;
    case MEMBER_INNER_TL:
    case MEMBER_INNER_TR:
    case MEMBER_INNER_BL:
    case MEMBER_INNER_BR:
      return MEMBER_FILL;
    case MEMBER_PILLAR:
      return MEMBER_LEFT;
    default:
      return m;
  }
}

std::vector<uint8_t> Tile(MapId map, const Layout& layout) {
  std::vector<StageSheetLayout> sheets(6);
  for (int s = 1; s <= 5; ++s) sheets[s] = StageSheetLayoutOf(s);
  const std::vector<Leg>& legs = Legs();
  std::vector<uint8_t> bytes(MAP_BYTES, 0);
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c) {
      const LayoutCell& cell = layout.cells[Index(c, r)];
      if (cell.kind == FIXED && cell.tile < 100) bytes[Index(c, r)] = cell.tile;
      if (cell.kind != SOLID || cell.leg < 0) continue;
      const StageSheetLayout& sheet = sheets[legs[cell.leg].sheet];
      MaterialMember member = MemberFor(layout, c, r);
      int material = cell.material;
      if (layout.shared[Index(c, r)]) member = PlainMember(member), material = 0;
      int t = sheet.material[material][member];
      if (t < 0) t = sheet.material[0][member];  // the sheet had no room for this one
      bytes[Index(c, r)] = static_cast<uint8_t>(std::max(t, 0));
    }
  // Tied windows hold exactly the same tiles (the first window is the one painted first).
  for (const Tie& t : Ties()) {
    if (t.map != map) continue;
    for (int i = 0; i < WINDOW; ++i)
      for (int j = 0; j < WINDOW; ++j)
        bytes[Index(t.dstColumn + i, t.dstRow + j)] = bytes[Index(t.srcColumn + i, t.srcRow + j)];
  }
  // The placements last: an enemy in a tied window is made only where its cell is painted.
  for (int i = 0; i < MAP_BYTES; ++i)
    if (layout.cells[i].kind == FIXED && layout.cells[i].tile >= 100) bytes[i] = layout.cells[i].tile;
  return bytes;
}

// =====================================================================================
// Front maps: checks
// =====================================================================================

// The tile a cell shows: enemies and strips leave the empty tile.
int TileUnder(int t) { return t >= 100 && t <= 188 ? 0 : t; }

void CheckFrontMap(MapId map, const Layout& layout, const std::vector<uint8_t>& bytes) {
  const char* file = FRONT_FILES[map];
  const std::vector<Leg>& legs = Legs();
  // Every cell holds a tile its painting sheet has.
  for (int r = 0; r < MAP_SIDE; ++r)
    for (int c = 0; c < MAP_SIDE; ++c) {
      const LayoutCell& cell = layout.cells[Index(c, r)];
      const uint8_t t = bytes[Index(c, r)];
      if (t == 0 || t >= 100) continue;  // placements were checked as they were placed
      if (cell.leg < 0) {
        Problem("%s: cell (%d,%d) holds tile %d outside every route", file, c, r, t);
        continue;
      }
      const int sheet = legs[cell.leg].sheet;
      if (!StageSheetLayoutOf(sheet).Exists(t))
        Problem("%s: cell (%d,%d) holds tile %d, which sheet %d lacks", file, c, r, t, sheet);
      if (layout.shared[Index(c, r)] && !(t >= 10 && t <= 16))
        Problem("%s: cell (%d,%d) is painted with two sheets but holds tile %d", file, c, r, t);
    }
  for (const MapCell& e : EngineCells())
    if (e.map == map && bytes[Index(e.column, e.row)] != 0)
      Problem("%s: the engine's cell (%d,%d) is not empty", file, e.column, e.row);
  for (const Rect& a : EmptyAreas())
    if (a.map == map)
      for (int i = 0; i < a.width; ++i)
        for (int j = 0; j < a.height; ++j)
          if (const int t = bytes[Index(a.column + i, a.row + j)];
              t != 0 && KindOfPlacement(t) != PLACE_ENEMY && KindOfPlacement(t) != PLACE_STRIP)
            Problem("%s: cell (%d,%d) must stay free of terrain", file, a.column + i, a.row + j);
  for (const Tie& t : Ties())
    if (t.map == map)
      for (int i = 0; i < WINDOW; ++i)
        for (int j = 0; j < WINDOW; ++j)
          if (TileUnder(bytes[Index(t.dstColumn + i, t.dstRow + j)]) !=
              TileUnder(bytes[Index(t.srcColumn + i, t.srcRow + j)]))
            Problem("%s: window (%d,%d) differs from (%d,%d) at +(%d,%d)", file, t.dstColumn,
                    t.dstRow, t.srcColumn, t.srcRow, i, j);
  // Flyable: along every leg, the ship's reach in the window where x is centred keeps a free run
  // of three cells or more (the ship is one cell high, and narrows are meant to be tight), and
  // the runs of neighbouring cells overlap by two. The route test holds the finer line.
  for (const Leg& leg : legs) {
    if (leg.map != map) continue;
    const LegFrame f(leg);
    int prevLo = 0, prevHi = -1;
    for (int x = leg.open0; x <= leg.open1; ++x) {
      const int w = static_cast<int>(std::floor(f.CentreB(x)));
      // The free runs within the ship's reach; keep the long one that meets the last one best.
      int bestLo = 0, bestHi = -1, bestOverlap = -99, runLo = -1;
      for (int b = w + 2; b <= w + 15; ++b) {
        const int t = bytes[Index(f.Column(x, b), f.Row(x, b))];
        const bool free = b <= w + 14 && (t == 0 || (t >= 100 && t <= 188));
        if (free && runLo < 0) runLo = b;
        if (free || runLo < 0) continue;
        const int runHi = b - 1;
        const int overlap =
            prevHi < prevLo ? 99 : std::min(runHi, prevHi) - std::max(runLo, prevLo) + 1;
        if (runHi - runLo + 1 >= 3 && overlap > bestOverlap)
          bestLo = runLo, bestHi = runHi, bestOverlap = overlap;
        runLo = -1;
      }
      if (bestHi < bestLo)
        Problem("%s leg %s: fewer than 3 free cells at %d", file, leg.name, x);
      else if (bestOverlap < 2)
        Problem("%s leg %s: no way from %d to %d", file, leg.name, x - 1, x);
      prevLo = bestLo, prevHi = bestHi;
    }
  }
}

}  // namespace

std::vector<uint8_t> BuildFrontMap(MapId map, std::vector<RoutePlate>* plates) {
  Layout layout;
  CarveChannels(map, &layout);
  FillBands(map, &layout);
  PlaceIslands(map, &layout);
  PlaceStamps(map, &layout);
  ShareTiedCells(map, &layout);
  PlacePlacements(map, &layout);
  PlaceDecor(map, &layout);
  std::vector<uint8_t> bytes = Tile(map, layout);
  CheckFrontMap(map, layout, bytes);
  if (plates) GatherPlates(map, plates);
  return bytes;
}

}  // namespace mapgen

namespace {

// Every map; the build fails on any problem.
std::vector<MapFile> BuildAllMaps() {
  using namespace mapgen;
  for (const std::string& p : ReadMapTexts().problems) Problems().push_back(p);
  std::vector<MapFile> maps;
  maps.push_back({"bg.map", BuildBackMap()});
  for (int m = 0; m < FRONT_MAP_COUNT; ++m)
    maps.push_back({FRONT_FILES[m], BuildFrontMap(static_cast<MapId>(m), nullptr)});
  if (!Problems().empty()) {
    for (const std::string& p : Problems()) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    std::fprintf(stderr, "assetgen: %zu problem(s) in the maps\n", Problems().size());
    std::exit(1);
  }
  return maps;
}

}  // namespace

std::vector<MapFile> BuildMaps() { return BuildAllMaps(); }

int CheckMaps(const std::filesystem::path& dir) {
  int failures = 0;
  auto fail = [&](const std::string& name, const std::string& what) {
    std::fprintf(stderr, "assetgen: %s: %s\n", (dir / name).c_str(), what.c_str());
    ++failures;
  };
  auto check = [&](const std::string& name, int tileLimit) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(dir / name, &bytes)) {
      fail(name, "missing");
      return;
    }
    if (bytes.size() != MAP_BYTES) {
      fail(name, "holds " + std::to_string(bytes.size()) + " bytes, a map is " + std::to_string(MAP_BYTES));
      return;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] >= tileLimit) {
        fail(name, "cell " + std::to_string(i) + " names tile " + std::to_string(bytes[i]) +
                       ", the sheet has " + std::to_string(tileLimit));
        return;
      }
  };
  check("bg.map", BACK_TILE_COUNT);
  for (const char* name : {"st1.map", "st2.map", "st3.map", "st4.map", "stx.map"}) check(name, 256);
  return failures;
}
