// The enemy zoo: stage maps that parade every ordinary enemy kind in small groups along the
// routes of stages 1 and 4 (scrolling right along row -1) and stage 3 (scrolling up column -1):
// flyers in open air, ground guns and walkers on floors and under ceilings, crawlers between
// them, flame guns on walls and ledges.
#include "zoo.h"

#include "map_bosses.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "maps.h"
#include "pictures/families.h"
#include "render/sheet_table.h"

namespace {

// ---- the map and its terrain ----

struct ZooMap {
  std::vector<uint8_t> cells = std::vector<uint8_t>(MAP_BYTES, 0);
  void Set(int column, int row, int value) {
    cells[(column & 255) + MAP_SIDE * (row & 255)] = static_cast<uint8_t>(value);
  }
  int At(int column, int row) const { return cells[(column & 255) + MAP_SIDE * (row & 255)]; }
};

// The tiles of the first material set of a front tile sheet. The sheet holds its tiles ten to a
// column; tile 0 and the rest of the first column are decor, then the set's twenty members
// follow in number order: fills, edges, outer corners (see tiles.cpp).
struct Material {
  int fill, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight;
};

Material MaterialOf(int sheet) {
  int rows = 10;
  for (const SheetPicture& p : SHEET_PICTURES)
    if (p.array == SHEET_HAIP && p.index == sheet) rows = p.height / 32;
  auto member = [rows](int m) {
    const int i = rows + m;
    return 10 * (i / rows) + i % rows;
  };
  return {member(0), member(3), member(4), member(5), member(6),
          member(7), member(8), member(9), member(10)};
}

// Fills a rectangle of cells with solid ground, edged where it meets open space (a cell that is
// neither ground nor inside the rectangle).
void Solid(ZooMap& map, const Material& m, int c0, int r0, int c1, int r1) {
  std::vector<std::pair<int, int>> cells;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) cells.push_back({c, r});
  // Mark first, so that neighbouring blocks painted earlier count as ground.
  for (auto [c, r] : cells) map.Set(c, r, m.fill);
  auto ground = [&](int c, int r) {
    const int t = map.At(c, r);
    return t != 0 && t < 100;
  };
  for (auto [c, r] : cells) {
    const bool up = !ground(c, r - 1), down = !ground(c, r + 1);
    const bool left = !ground(c - 1, r), right = !ground(c + 1, r);
    int t = m.fill;
    if (up && left) t = m.topLeft;
    else if (up && right) t = m.topRight;
    else if (down && left) t = m.bottomLeft;
    else if (down && right) t = m.bottomRight;
    else if (up) t = m.top;
    else if (down) t = m.bottom;
    else if (left) t = m.left;
    else if (right) t = m.right;
    map.Set(c, r, t);
  }
}

// ---- the parade ----

// One enemy of a group: its cell relative to the group's first cell (columns along a
// horizontal route, rows along the vertical one) and its kind.
struct Placement {
  int along;   // columns after the group's first column (rows above it on a vertical route)
  int across;  // the row (the column on a vertical route)
  int kind;
};

enum Ground : uint8_t {
  OPEN_AIR,  // no terrain
  CORRIDOR,  // a floor (rows 12..15) and a ceiling (rows -1..1)
  PILLAR,    // the corridor with a pillar standing on the floor two columns in
  LEDGES,    // vertical route: short ledges out of both walls, one row below the group
};

struct Group {
  const char* what;
  Ground ground;
  std::vector<Placement> enemies;
};

int Span(const Group& g) {
  int n = 0;
  for (const Placement& p : g.enemies) n = std::max(n, p.along + 2);  // room for 64-wide kinds
  return n;
}

// Groups for the horizontal routes: rows 0..14 are on the field (y = 32 row), the floor's top is
// row 12 and the ceiling's bottom row 1.
const std::vector<Group> GROUND_GROUPS = {
    {"turrets", CORRIDOR, {{0, 11, 101}, {0, 2, 100}, {3, 11, 101}, {3, 2, 100}}},
    {"cannons", CORRIDOR, {{0, 11, 133}, {0, 2, 134}, {3, 11, 133}, {3, 2, 134}}},
    {"hatches", CORRIDOR, {{0, 11, 108}, {0, 2, 109}}},
    {"mortars", CORRIDOR, {{0, 11, 115}, {4, 11, 115}}},
    {"hidden turrets", CORRIDOR, {{0, 11, 121}, {4, 11, 122}}},
    {"flame guns", CORRIDOR, {{0, 11, 166}, {0, 2, 167}, {3, 11, 166}}},
    {"wall flame guns", PILLAR, {{1, 8, 168}, {4, 8, 169}}},
    {"shields", CORRIDOR, {{0, 6, 158}, {0, 8, 159}, {4, 11, 101}}},
    {"laser pods", CORRIDOR, {{0, 6, 131}, {4, 7, 135}}},
};

const std::vector<Group> WALKER_GROUPS = {
    {"walkers from the right", CORRIDOR, {{0, 11, 140}, {0, 2, 142}}},
    {"walkers from the left", CORRIDOR, {{0, 11, 141}, {0, 2, 143}}},
    {"hopper", CORRIDOR, {{0, 11, 144}}},
    // these three set their own height: their cells only give the time and the column
    {"drop walkers", CORRIDOR, {{0, 5, 147}, {4, 5, 147}}},
    {"wall crawlers", CORRIDOR, {{0, 5, 124}, {4, 5, 125}}},
};

const std::vector<Group> AIR_GROUPS = {
    {"swoopers from the right", OPEN_AIR, {{0, 3, 110}, {0, 11, 111}}},
    {"swoopers from the left", OPEN_AIR, {{0, 3, 112}, {0, 11, 113}}},
    {"rocks", OPEN_AIR, {{0, 4, 104}, {0, 9, 104}, {2, 6, 105}}},
    {"straight flyers and mines", OPEN_AIR, {{0, 3, 117}, {0, 10, 118}, {2, 5, 119}, {2, 9, 120}}},
    {"hovering flyers", OPEN_AIR, {{0, 4, 123}, {3, 10, 123}}},
    {"sliding guns", OPEN_AIR, {{0, 3, 126}, {0, 11, 127}}},
    {"laser ships", OPEN_AIR, {{0, 4, 128}, {0, 10, 129}}},
    {"large ships", OPEN_AIR, {{0, 6, 130}, {5, 4, 132}}},
    {"dive and wave flyers", OPEN_AIR, {{0, 7, 136}, {2, 3, 138}, {2, 11, 139}}},
    {"gun carriers", OPEN_AIR, {{0, 4, 145}, {0, 10, 146}}},
    {"leapers", OPEN_AIR, {{0, 8, 102}, {4, 8, 103}}},
    {"item carriers", OPEN_AIR, {{0, 2, 150}, {0, 4, 151}, {0, 6, 152}, {0, 8, 153}, {0, 10, 154}, {0, 12, 155}}},
    {"platforms", OPEN_AIR, {{0, 8, 162}, {3, 4, 163}}},
    {"scenery strips", OPEN_AIR, {{0, 2, 170}, {0, 5, 171}, {0, 8, 172}, {0, 11, 173}}},
};

// Groups for the vertical route: columns 1..13 lie between the walls (x = 32 column); a LEDGES
// group has ledges at columns 1..3 and 11..13 one row below its first row. Kinds that enter
// from a side only take the time of their row (they all start at the top edge); walkers and
// scenery strips, which do not ride up with the layer, stay on the horizontal routes.
const std::vector<Group> VERTICAL_GROUPS = {
    {"wall crawlers", OPEN_AIR, {{0, 1, 124}, {0, 13, 125}}},
    {"wall flame guns", OPEN_AIR, {{0, 13, 168}, {0, 1, 169}}},
    {"turrets on ledges", LEDGES, {{0, 2, 101}, {-2, 2, 100}, {0, 12, 133}, {-2, 12, 134}}},
    {"hatches on ledges", LEDGES, {{0, 1, 108}, {-2, 11, 109}}},
    {"mortar and flame guns on ledges", LEDGES, {{0, 2, 115}, {0, 12, 166}, {-2, 12, 167}}},
    {"hidden turrets on ledges", LEDGES, {{0, 2, 121}, {0, 12, 122}}},
    {"shields", OPEN_AIR, {{0, 5, 158}, {0, 9, 159}}},
    {"swoopers", OPEN_AIR, {{0, 3, 110}, {0, 6, 112}}},
    {"straight flyers", OPEN_AIR, {{0, 3, 117}, {0, 6, 118}}},
    {"hovering flyers", OPEN_AIR, {{0, 4, 123}, {2, 10, 123}}},
    {"rocks", OPEN_AIR, {{0, 3, 104}, {0, 7, 104}, {2, 10, 105}}},
    {"sliding guns", OPEN_AIR, {{0, 3, 126}, {0, 6, 127}}},
    {"laser ships", OPEN_AIR, {{0, 3, 128}, {0, 6, 129}}},
    {"large ships", OPEN_AIR, {{0, 3, 130}, {4, 8, 132}}},
    {"dive and wave flyers", OPEN_AIR, {{0, 3, 136}, {2, 5, 138}, {2, 8, 139}}},
    {"gun carriers", OPEN_AIR, {{0, 3, 145}, {0, 6, 146}}},
    {"item carriers", OPEN_AIR, {{0, 2, 150}, {0, 4, 151}, {0, 6, 152}, {0, 8, 153}, {0, 10, 154}, {0, 12, 155}}},
    {"drop walker over a ledge", LEDGES, {{4, 2, 147}}},
    {"hopper by a ledge", LEDGES, {{0, 12, 144}}},
    {"platforms", OPEN_AIR, {{0, 3, 162}, {0, 8, 163}}},
};

constexpr int GAP = 4;  // empty columns (rows) between two groups: about 64 frames of scrolling

// Lays groups along a route that scrolls right over rows -1..15, from column `first` to `last`;
// groups that do not fit are left out. Returns the column after the last group.
int ParadeAlongRow(ZooMap& map, const Material& m, const std::vector<Group>& groups, int first,
                   int last) {
  int column = first;
  for (const Group& g : groups) {
    const int span = Span(g);
    if (column + span > last) break;
    if (g.ground != OPEN_AIR) {
      Solid(map, m, column - GAP, -1, column + span + GAP - 1, 1);   // ceiling
      Solid(map, m, column - GAP, 12, column + span + GAP - 1, 15);  // floor
    }
    if (g.ground == PILLAR) Solid(map, m, column + 2, 5, column + 3, 15);
    for (const Placement& p : g.enemies) map.Set(column + p.along, p.across, p.kind);
    column += span + GAP;
  }
  return column;
}

// Lays groups along the route that scrolls up column -1 from row `first` towards row `last`.
void ParadeUpColumn(ZooMap& map, const Material& m, const std::vector<Group>& groups, int first,
                    int last) {
  int row = first;
  for (const Group& g : groups) {
    int span = 3;
    for (const Placement& p : g.enemies) span = std::max(span, p.along + 3);
    if (row - span < last) break;
    if (g.ground == LEDGES) {
      Solid(map, m, 0, row + 1, 3, row + 1);
      Solid(map, m, 11, row + 1, 14, row + 1);
    }
    for (const Placement& p : g.enemies) map.Set(p.across, row - p.along, p.kind);
    row -= span + GAP;
  }
}

std::vector<uint8_t> Stage1Zoo() {
  // Stage 1 never shows its front layer (its terrain would be invisible walls), so it is the
  // open-air stage: flyers over the sea, where the leapers jump out of the water. The first
  // screen (columns -1..15) never lets enemies out: the parade starts just past it.
  ZooMap map;
  ParadeAlongRow(map, MaterialOf(2), AIR_GROUPS, 20, 206);
  return map.cells;
}

std::vector<uint8_t> Stage3Zoo() {
  ZooMap map;
  const Material m = MaterialOf(3);
  // The walls of the shaft: columns -1, 0 and 14, 15 from the start row up to row 0.
  Solid(map, m, -1, 0, 0, 225);
  Solid(map, m, 14, 0, 15, 225);
  ParadeUpColumn(map, m, VERTICAL_GROUPS, 203, 8);
  return map.cells;
}

std::vector<uint8_t> Stage4Zoo() {
  // The ground stage: guns and walkers along a corridor, then the flyers again as far as the
  // route goes before it turns to row 36.
  ZooMap map;
  const Material m = MaterialOf(4);
  int column = ParadeAlongRow(map, m, GROUND_GROUPS, 20, 205);
  column = ParadeAlongRow(map, m, WALKER_GROUPS, column, 205);
  ParadeAlongRow(map, m, AIR_GROUPS, column, 205);
  PlaceMapBosses("st4.map", map.cells);  // the boss at the stop, as in the real map
  return map.cells;
}

bool WriteMap(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(f);
}

}  // namespace

bool WriteZooMaps(const std::string& dir) {
  return WriteMap(dir + "/st1.map", Stage1Zoo()) && WriteMap(dir + "/st3.map", Stage3Zoo()) &&
         WriteMap(dir + "/st4.map", Stage4Zoo());
}
