// The routes the stage scripts take through the front maps, leg by leg, with what the stage texts
// line them with; the windows they tie together; the cells the engine writes or empties.
//
// Front layer (StageMap)
//  map stage leg sheet window moves                              cells shown
//  st1 1     -   2     (-1,-1) right to 211, jump to (0,29),     rows -1..15 cols -1..227,
//                      right to 95, loops back to 75             rows 29..45 cols -1..112
//                      never drawn, its mask is the terrain: empty
//  st1 6     -   2     (-1,59) right to 216, stops               rows 59..75 cols -1..232
//                      never drawn either (only stars): empty
//  st1 5     5a  5     (-1,89) right to 209                      rows 89..105 cols -1..225
//                      tie (209,89) = (-1,88): the turn screen is the first screen, one row up
//            5b  5     (-1,88) down to (-1,149)                  cols -1..15 rows 88..165
//            5c  5     (-1,149) right to 127, stops (boss)       rows 149..165 cols -1..143
//            5d  5     repainted at (149,149) after the boss     cols 149..165 rows 149..165
//  st2 2     2a  2     (-1,-1) right to 211, jump                rows -1..15 cols -1..227
//            2b  2     (0,29) right to 90, jump                  rows 29..45 cols 0..106
//                      tie (90,29) = (149,53), shown at view offset 0 (one row higher)
//            2c  2     (149,53) down to row 60                   cols 149..165 rows 52..77
//            2d  2     (149,59) left to 59 bobbing 58..60, stops rows 58..77 cols 59..165
//                      the engine empties row 30 or row 44 of cols 60..82 by difficulty
//  st3 3     3a  3     (-1,209) up to row 0, jump                cols -1..15 rows 0..225
//                      tie (-1,0) = (14,225)
//            3b  3     (14,225) up to row 0, loops to 15         cols 14..30 rows 0..241
//                      tie (14,0) = (14,15): rows 0..31 repeat every 15
//  st4 4     4a  4     (-1,-1) right to 208, jump                rows -1..15 cols -1..224
//                      tie (208,-1) = (-2,36)
//            4b  4     (-2,36) right to 165; vertical runs at    rows 29..66 cols -2..181
//                      columns 15 30 45 65 95 110 115 130 150 take the window row
//                      36 31 41 33 36 30 36 43 36 49; tie (165,49) = (165,29)
//            4c  4     (165,29) right to 190, stops (boss)       rows 29..45 cols 165..206
//  stx 7     7a  4     (-1,-1) right to 209, halts at 104        rows -1..15 cols -1..225
//                      tie (209,-1) = (-1,239)
//            7b  5     (-1,239) up to row 14; while the clock    cols -1..15 rows 14..255
//                      runs to 5001 row 45 loops to 75 (tie (-1,45) = (-1,75));
//                      tie (-1,14) = (-1,29): rows 14..45 repeat every 15
//            7c  1     (-1,29) right to 224, boss at 177         rows 29..45 cols -1..240
//                      the boss restart paints (-1,-1) with sheet 4, then shows it as (177,29)
//                      and goes on with sheet 1: tie (-1,-1) = (177,29), plain shapes in both
//
#include <algorithm>
#include <cmath>

#include "map_common.h"
#include "pictures/pairs.h"
#include "stage/carrier_cells.h"

namespace mapgen {

uint32_t CellHash(int c, int r) {
  uint32_t h =
      static_cast<uint32_t>(c & 255) * 73856093u ^ static_cast<uint32_t>(r & 255) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

std::vector<std::string>& Problems() {
  static std::vector<std::string> problems;
  return problems;
}

const PieceText* FindPiece(const std::string& name) {
  for (const PieceText& p : ReadMapTexts().pieces)
    if (name == p.name) return &p;
  return nullptr;
}

const StructureText* FindStructure(const std::string& name) {
  for (const StructureText& s : ReadMapTexts().structures)
    if (name == s.name) return &s;
  return nullptr;
}

bool InRects(const std::vector<Rect>& rects, MapId map, int c, int r) {
  for (const Rect& x : rects)
    if (x.map == map && x.Contains(c, r)) return true;
  return false;
}

Decor DecorNamed(const std::string& name, bool* ok) {
  for (int d = 0; d < DECOR_COUNT; ++d)
    if (name == DECOR_NAMES[d]) return static_cast<Decor>(d);
  *ok = false;
  return DECOR_LAMP;
}

bool IsEngineCell(MapId map, int c, int r) {
  for (const MapCell& e : EngineCells())
    if (e.map == map && Index(e.column, e.row) == Index(c, r)) return true;
  return false;
}

namespace {

// The runs of stage 4's second leg: at front column `column` the window moves vertically at
// `speed` px per frame for `frames` frames while it keeps moving right at 2 px.
std::vector<Key> Stage4Runs() {
  struct Run {
    int column, speed, frames;
  };
  constexpr Run RUNS[] = {{15, -4, 41}, {30, 4, 81},  {45, -4, 65},  {65, 4, 25},  {95, -4, 49},
                          {110, 4, 49}, {115, 4, 57}, {130, -4, 57}, {150, 4, 105}};
  std::vector<Key> keys{{-2, 36}};
  double row = 36;
  for (const Run& r : RUNS) {
    keys.push_back({static_cast<double>(r.column), row});
    row += r.speed * r.frames / 32.0;
    keys.push_back({r.column + r.frames * 2 / 32.0, row});
  }
  keys.push_back({165, row});
  return keys;
}

// clang-format off
// The legs' routes, as the stage scripts and checkpoints move the windows.
const std::vector<LegRoute>& LegRoutes() {
  static const std::vector<LegRoute> routes = {
    // name map sheet axis    keys                          bob open0 open1 pieceStart plates
    // st1: stage 5, inside the living core
    {"5a", ST1, 5, ACROSS, {{-1, 89}, {209, 89}},           0, -1,  212, 0,  MARK_FAR},
    {"5b", ST1, 5, DOWN,   {{-1, 88}, {-1, 149}},           0, 101, 162, 80, MARK_NEAR},
    {"5c", ST1, 5, ACROSS, {{-1, 149}, {127, 149}},         0, 2,   143, 0,  MARK_FAR},
    {"5d", ST1, 5, ACROSS, {{149, 149}, {149, 149}},        0, 149, 165, 144, MARK_FAR},
    // st2: stage 2, the harbour
    {"2a", ST2, 2, ACROSS, {{-1, -1}, {211, -1}},           0, 0,   227, 0,  MARK_NEAR},
    {"2b", ST2, 2, ACROSS, {{0, 29}, {90, 29}},             0, 1,   106, 0,  MARK_FAR},
    {"2c", ST2, 2, DOWN,   {{149, 52}, {149, 60}},          0, 55,  72,  48, MARK_NEAR},
    {"2d", ST2, 2, ACROSS, {{149, 59}, {59, 59}},           1, 59,  165, 48, MARK_FAR},
    // st3: stage 3, two runs up the shaft
    {"3a", ST3, 3, DOWN,   {{-1, 209}, {-1, 0}},            0, 0,   225, 0,  MARK_NEAR},
    {"3b", ST3, 3, DOWN,   {{14, 225}, {14, 0}},            0, 0,   241, 0,  MARK_NEAR},
    // st4: stage 4, the fortress
    {"4a", ST4, 4, ACROSS, {{-1, -1}, {208, -1}},           0, 0,   224, 0,  MARK_FAR},
    {"4b", ST4, 4, ACROSS, Stage4Runs(),                    0, -1,  181, 0,  MARK_FAR},
    {"4c", ST4, 4, ACROSS, {{165, 29}, {190, 29}},          0, 166, 203, 160, MARK_FAR},
    // stx: stage 7, the outpost, the climb and the station
    {"7a", STX, 4, ACROSS, {{-1, -1}, {209, -1}},           0, 0,   222, 0,  MARK_FAR},
    {"7b", STX, 5, DOWN,   {{-1, 239}, {-1, 14}},           0, 15,  241, 0,  MARK_NEAR},
    {"7c", STX, 1, ACROSS, {{-1, 29}, {224, 29}},           0, 3,   237, 0,  MARK_FAR},
  };
  return routes;
}


}  // namespace

// The routes with what the stage texts line them with.
const std::vector<Leg>& Legs() {
  static const std::vector<Leg> legs = [] {
    std::vector<Leg> out;
    for (const LegRoute& route : LegRoutes()) {
      Leg leg;
      static_cast<LegRoute&>(leg) = route;
      const LegText* text = nullptr;
      for (const StageText& st : ReadMapTexts().stages)
        for (const LegText& l : st.legs)
          if (l.name == route.name) text = &l;
      if (!text) {
        Problem("leg %s: no stage text lines it", route.name);
        leg.pieces = {"flat"};
      } else {
        leg.pieces = text->pieces;
        leg.nearMaterial = text->nearMaterial;
        leg.farMaterial = text->farMaterial;
        leg.islandMaterial = text->islandMaterial;
        leg.stamps = text->stamps;
        for (const StampText& stamp : leg.stamps)
          if (!FindStructure(stamp.structure))
            Problem("leg %s: no structure called %s", route.name, stamp.structure.c_str());
        for (int side = 0; side < 2; ++side)
          for (const std::string& name : side == 0 ? text->hang : text->stand) {
            bool ok = true;
            const Decor d = DecorNamed(name, &ok);
            if (!ok) Problem("leg %s: no decor called %s", route.name, name.c_str());
            else (side == 0 ? leg.hang : leg.stand).push_back(d);
          }
        const int materials = StageSheetLayoutOf(route.sheet).materialCount;
        for (int m : {leg.nearMaterial, leg.farMaterial, leg.islandMaterial})
          if (m < 0 || m >= materials)
            Problem("leg %s: sheet %d has no material %d", route.name, route.sheet, m);
        if (leg.pieces.empty()) Problem("leg %s: no pieces", route.name), leg.pieces = {"flat"};
        for (const std::string& name : leg.pieces)
          if (!FindPiece(name)) Problem("leg %s: no terrain piece called %s", route.name, name.c_str());
      }
      out.push_back(std::move(leg));
    }
    for (const StageText& st : ReadMapTexts().stages)
      for (const LegText& l : st.legs) {
        bool known = false;
        for (const LegRoute& r : LegRoutes()) known = known || l.name == r.name;
        if (!known) Problem("%s:%d: no route has a leg called %s", st.file.c_str(), l.line, l.name.c_str());
      }
    return out;
  }();
  return legs;
}

const std::vector<Tie>& Ties() {
  static const std::vector<Tie> ties = {
    {ST1, 209, 89, -1, 88},
    {ST2, 211, -1, 0, 29},  // out of the harbour into the sheds: the screen is relabelled
    {ST2, 90, 29, 149, 53},
    {ST3, 14, 0, 14, 15},  // the loop first: it rewrites two columns the jump copies
    {ST3, -1, 0, 14, 225},
    {ST4, 208, -1, -2, 36},
    {ST4, 165, 49, 165, 29},
    {STX, 209, -1, -1, 239},
    {STX, -1, 14, -1, 29},
    {STX, -1, 45, -1, 75},
    {STX, -1, -1, 177, 29},  // the boss restart's first screen
  };
  return ties;
}

// Cells painted with two sheets. Stage 7's boss restart paints its first screen at the start of
// the fortress (sheet 4) before it moves the window to (177,29) and turns to sheet 1, so the two
// windows are tied; and row 14 shows both in the fortress and, through the shaft's repeat, at the
// top of the alien shaft (sheet 5). They hold only fills and straight edges of the first
// material, which carry the same numbers and shapes on sheets 1, 4 and 5.
const std::vector<Rect>& SharedCells() {
  static const std::vector<Rect> rects = {
    {STX, -1, -1, WINDOW, WINDOW},
  };
  return rects;
}

// Rows the engine empties by difficulty (stage 2): terrain there is a clean one-row edge, and
// no plate or decor sits in them.
const std::vector<Rect>& DifficultyCells() {
  static const std::vector<Rect> rects = {
    {ST2, 60, 30, 23, 1},
    {ST2, 60, 44, 23, 1},
  };
  return rects;
}

// Cells the engine writes after loading (item carriers and the special mode's extra enemies,
// from the game's own table): they stay empty and inside the flight channel.
const std::vector<MapCell>& EngineCells() {
  static const std::vector<MapCell> cells = [] {
    constexpr MapId MAP_OF_STAGE[8] = {ST1, ST1, ST2, ST3, ST4, ST1, ST1, STX};
    std::vector<MapCell> out;
    // Every cell the engine may write, once: the special writes include the normal cells.
    for (const MapWrite& w : SPECIAL_WRITES) out.push_back({MAP_OF_STAGE[w.stage], w.column, w.row});
    for (const MapWrite& w : NORMAL_CARRIERS) {
      const MapCell c{MAP_OF_STAGE[w.stage], w.column, w.row};
      bool known = false;
      for (const MapCell& o : out) known = known || (o.map == c.map && o.column == c.column && o.row == c.row);
      if (!known) out.push_back(c);
    }
    return out;
  }();
  return cells;
}

// Stages 1 and 6 never draw their front layer (the sea and the stars show instead) but fly
// through its mask: their windows stay empty.
const std::vector<Rect>& EmptyAreas() {
  static const std::vector<Rect> rects = {
    {ST1, -1, -1, 229, WINDOW},
    {ST1, -1, 29, 114, WINDOW},
    {ST1, -1, 59, 234, WINDOW},
  };
  return rects;
}

// The first screen of every start and every window a jump shows without painting it (enemy
// cells there never come to life), and of every boss restart (a boss part there would be
// missing after a loss).
const std::vector<FirstScreen>& FirstScreens() {
  static const std::vector<FirstScreen> screens = {
    {ST1, -1, -1, false}, {ST1, -1, 89, false}, {ST1, -1, 59, false}, {ST2, -1, -1, false},
    {ST3, -1, 209, false}, {ST4, -1, -1, false}, {STX, -1, -1, false},
    {ST1, 0, 29, false}, {ST1, -1, 88, false}, {ST1, 149, 149, false}, {ST2, 0, 29, false},
    {ST2, 149, 53, false}, {ST3, 14, 225, false}, {ST4, -2, 36, false}, {STX, -1, 239, false},
    {STX, -1, 29, false},
    {ST2, 76, 60, true}, {ST4, 170, 29, true}, {ST1, 109, 149, true}, {STX, 177, 29, true},
  };
  return screens;
}

// Cells the route paints again and again (loops, stage 2's bobbing): an enemy there would come
// back every time, so none goes there.
const std::vector<Rect>& RepaintedAreas() {
  static const std::vector<Rect> rects = {
    {ST1, 91, 29, 21, WINDOW},  // stage 1's last stretch loops 95 -> 75
    {ST2, 59, 58, 107, 2},      // stage 2 bobs: rows 58, 59 ...
    {ST2, 59, 75, 107, 2},      // ... and 75, 76 are painted at every turn
    {ST3, 14, 0, WINDOW, 15},   // stage 3's last shaft loops 0 -> 15
    {STX, -1, 45, WINDOW, 30},  // stage 7's climb loops 45 -> 75
  };
  return rects;
}
// clang-format on

LegFrame::LegFrame(const Leg& l) : leg(&l) {
  aMin = aMax = A(l.keys[0]);
  for (const Key& k : l.keys) {
    aMin = std::min(aMin, A(k));
    aMax = std::max(aMax, A(k));
  }
  for (const std::string& name : l.pieces) pieces.push_back(FindPiece(name));
}

double LegFrame::WindowB(double a) const {
  const std::vector<Key>& keys = leg->keys;
  a = std::clamp(a, aMin, aMax);
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const double a0 = A(keys[i]), a1 = A(keys[i + 1]);
    if (a < std::min(a0, a1) || a > std::max(a0, a1)) continue;
    if (a0 == a1) return B(keys[i + 1]);
    return B(keys[i]) + (B(keys[i + 1]) - B(keys[i])) * (a - a0) / (a1 - a0);
  }
  return B(keys.back());
}

char LegFrame::PieceChar(int x, int which) const {
  const int i = x - leg->pieceStart, n = static_cast<int>(pieces.size());
  int piece = FloorDiv(i, 16), pos = i - piece * 16;
  if (piece < 0) piece = 0, pos = 0;
  if (piece >= n) piece = n - 1, pos = 15;
  const PieceText* p = pieces[piece];
  if (!p) return which == 2 ? '.' : '2';
  const std::string& s = which == 0 ? p->nearSide : which == 1 ? p->farSide : p->islands;
  return s[pos];
}

int LegFrame::Island(int x) const {
  const char ch = PieceChar(x, 2);
  if (ch >= '1' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 0;
}

}  // namespace mapgen
