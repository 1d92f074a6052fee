// The shipped maps checked along the routes the stages really fly: the invincible test pilot
// flies every stage to its end while the test records the front layer's window frame by frame.
// Along the way a free path of 64 pixels must stay open on every frame (and at every
// checkpoint's start); afterwards every enemy and machinery cell must have come in at an edge
// of the window (never only on a first screen), the carriers must lie on their stage's route in
// pairs and numbers, stages 1 and 6 must fly through front layers without terrain, the stages
// that share st1.map must never show one another's cells, and every machinery panel must sit
// exactly on its socket in the wall.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "pilots/autopilot.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "stage/carrier_cells.h"
#include "stage/stage.h"
#include "support.h"

namespace {

constexpr int WINDOW = 17;
const char* const MAP_OF_STAGE[8] = {"", "st1.map", "st2.map", "st3.map", "st4.map",
                                     "st1.map", "st1.map", "stx.map"};

int Cell(int c, int r) { return (c & 255) + 256 * (r & 255); }

std::vector<uint8_t> ReadMap(const std::string& name) {
  std::ifstream f(std::string(ORVANTE_DATA_DIR) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A pixel of the front layer's terrain mask as the screen shows it.
bool Solid(int x, int y) {
  return GetPixel(MASTER[2], x + LayerOffsetX[1], y + LayerOffsetY[1]) == WHITE;
}

// The longest runs of free pixels, 64 or more, across the screen at one line: columns (the
// runs go down) on horizontal routes, rows on vertical ones.
std::vector<std::pair<int, int>> FreeRuns(int line, bool columns) {
  std::vector<std::pair<int, int>> runs;
  int start = -1;
  for (int t = 0; t <= 480; t += 4) {
    const bool free = t < 480 && !(columns ? Solid(line, t) : Solid(t, line));
    if (free && start < 0) start = t;
    if (!free && start >= 0) {
      if (t - start >= 64) runs.push_back({start, t});
      start = -1;
    }
  }
  return runs;
}

// A way through the screen 64 pixels wide, along (columns) or up and down (rows): every line
// has a wide free run that overlaps a wide free run of the line before by 64 pixels. The outer
// two cells at the end the terrain comes in from are left out (the route may turn there), and
// where the layer stands still (a fight) the last five. Either way counts: at a turn the way
// changes direction. Empty when there is a way, else where it fails.
std::string WayThrough(bool columns, int last) {
  std::vector<std::pair<int, int>> before;
  for (int line = 64; line <= last; line += 8) {
    std::vector<std::pair<int, int>> runs = FreeRuns(line, columns), kept;
    for (const auto& r : runs) {
      bool joins = line == 64;
      for (const auto& b : before) joins = joins || std::min(r.second, b.second) - std::max(r.first, b.first) >= 64;
      if (joins) kept.push_back(r);
    }
    if (kept.empty()) return std::string(columns ? "column " : "row ") + std::to_string(line);
    before = kept;
  }
  return "";
}

std::string PathThrough() {
  const int last = LayerSpeedX[1] == 0 && LayerSpeedY[1] == 0 ? 320 : 416;
  const std::string along = WayThrough(true, last);
  if (along.empty()) return "";
  return WayThrough(false, last).empty() ? "" : along;
}

struct Route {
  std::set<int> painted;  // cells that came in at an edge of the window
  std::set<int> shown;    // cells of every window the route showed
  int frames = 0;
  bool ended = false;
  int panelFrames = 0;    // frames a machinery panel was on the field
};

// A machinery panel (the blasts of the map cells 190..199) that is off its socket: it covers a
// tile grid cell of the front layer exactly, and that cell of the map is a panel cell. Empty
// when every panel is in place.
std::string PanelOffItsSocket(int* panels) {
  for (int i = 0; i <= 59; ++i) {
    const Blast& b = Blasts[i];
    if (b.active == 0 || b.type < 94 || b.type > 99) continue;
    ++*panels;
    const int x = static_cast<int>(b.x) + LayerOffsetX[1], y = static_cast<int>(b.y) + LayerOffsetY[1];
    const int cell = StageMap(LayerMapColumn[1] + x / 32, LayerMapRow[1] + y / 32);
    if (b.x != static_cast<int>(b.x) || b.y != static_cast<int>(b.y) || x % 32 != 0 || y % 32 != 0 ||
        cell < 190 || cell > 199)
      return "a panel at (" + std::to_string(b.x) + "," + std::to_string(b.y) + ") covers map cell " +
             std::to_string(cell);
  }
  return "";
}

class MapRoutesTest : public InvincibleStageTest {
 protected:
  void SetUp() override {
    InvincibleStageTest::SetUp();
    ExtraButtonSource = AutopilotButtons;
  }
  void TearDown() override {
    ExtraButtonSource = nullptr;
    InvincibleStageTest::TearDown();
  }

  static void Start(Integer stage, Integer section) {
    StageNumber = stage;
    StageSection = section;
    StartStage();
  }

  // Flies the stage from its start to its end, checking the path on every other frame.
  static Route Fly(Integer stage, int budget) {
    Route route;
    Start(stage, 0);
    int col = LayerMapColumn[1], row = LayerMapRow[1];
    auto show = [&](int c0, int r0) {
      for (int i = 0; i < WINDOW; ++i)
        for (int j = 0; j < WINDOW; ++j) route.shown.insert(Cell(c0 + i, r0 + j));
    };
    show(col, row);
    int held = 0;
    for (int f = 0; f < budget; ++f) {
      const int speedX = LayerSpeedX[1], speedY = LayerSpeedY[1];
      // The route is the point here, not the fight: a boss that holds the clock for long is
      // finished off, core by core.
      held = SceneVars[SCENE_CLOCK_HOLD] == 1.0 ? held + 1 : 0;
      if (held > 600)
        for (int s = 0; s <= 30; ++s)
          if (Enemies[s].active != 0 && Enemies[s].deathStyle == DEATH_CORE && Enemies[s].kind < 300) {
            Enemies[s].vulnerable = -1;
            DamageEnemy(static_cast<Integer>(s), 30000, 0);
          }
      UpdateStageFrame();
      if (GameMode != MODE_STAGE) {
        route.ended = true;
        route.frames = f + 1;
        return route;
      }
      const int c = LayerMapColumn[1], r = LayerMapRow[1];
      // A step of one cell paints the edge it uncovers; a jump relabels the window, after
      // painting the edge its last step uncovered.
      const bool step = std::abs(c - col) + std::abs(r - row) == 1;
      const int dc = step ? c - col : (c != col || r != row ? (speedX > 0) - (speedX < 0) : 0);
      const int dr = step ? r - row : (c != col || r != row ? (speedY > 0) - (speedY < 0) : 0);
      const int baseC = step ? c : col + dc, baseR = step ? r : row + dr;
      for (int k = 0; k < WINDOW; ++k) {
        if (dc > 0) route.painted.insert(Cell(baseC + 16, baseR + k));
        if (dc < 0) route.painted.insert(Cell(baseC, baseR + k));
        if (dr > 0) route.painted.insert(Cell(baseC + k, baseR + 16));
        if (dr < 0) route.painted.insert(Cell(baseC + k, baseR));
      }
      col = c, row = r;
      show(col, row);
      const std::string panel = PanelOffItsSocket(&route.panelFrames);
      EXPECT_EQ(panel, "") << "stage " << stage << " frame " << f << " window (" << c << "," << r << ")";
      if (f % 2 == 0) {
        const std::string blocked = PathThrough();
        EXPECT_EQ(blocked, "") << "stage " << stage << " frame " << f << " window (" << c << ","
                               << r << "): no free way 64 pixels wide at the " << blocked;
        if (!blocked.empty()) return route;
      }
    }
    route.frames = budget;
    return route;
  }
};

TEST_F(MapRoutesTest, EveryCheckpointStartsWithAWayThrough) {
  for (Integer stage = 1; stage <= 7; ++stage)
    for (Integer section = 0; section <= 4; ++section) {
      Start(stage, section);
      UpdateStageFrame();
      EXPECT_EQ(PathThrough(), "") << "stage " << stage << ":" << section;
    }
}

TEST_F(MapRoutesTest, StagesFlyToTheirEndsOverMapsThatHoldTogether) {
  // Frames a stage may take with its fights cut short.
  const int budgets[8] = {0, 8000, 10000, 9000, 9000, 9000, 8000, 14000};
  std::array<Route, 8> routes;
  for (Integer stage = 1; stage <= 7; ++stage) {
    routes[stage] = Fly(stage, budgets[stage]);
    EXPECT_TRUE(routes[stage].ended) << "stage " << stage << " did not end in " << budgets[stage] << " frames";
  }
  // The stages with machinery in their walls show it.
  for (Integer stage : {2, 3, 4, 7}) EXPECT_GT(routes[stage].panelFrames, 0) << "stage " << stage;

  // Every enemy and machinery cell comes in at an edge of some stage's window.
  for (const char* file : {"st1.map", "st2.map", "st3.map", "st4.map", "stx.map"}) {
    const std::vector<uint8_t> map = ReadMap(file);
    ASSERT_EQ(map.size(), 65536u) << file;
    std::set<int> painted;
    for (Integer s = 1; s <= 7; ++s)
      if (std::string(MAP_OF_STAGE[s]) == file) painted.insert(routes[s].painted.begin(), routes[s].painted.end());
    for (int i = 0; i < 65536; ++i) {
      if (map[i] >= 100 && map[i] <= 199) {
        EXPECT_TRUE(painted.count(i)) << file << ": the cell (" << i % 256 << "," << i / 256
                                      << ") holding " << int(map[i]) << " never comes in";
      }
    }
  }

  // Carriers: their numbers per stage, in pairs six rows apart, on empty cells of the route.
  const int expected[8] = {0, 6, 8, 10, 10, 10, 10, 0};
  for (Integer s = 1; s <= 7; ++s) {
    const std::vector<uint8_t> map = ReadMap(MAP_OF_STAGE[s]);
    std::vector<MapWrite> cells;
    for (const MapWrite& w : NORMAL_CARRIERS)
      if (w.stage == s) cells.push_back(w);
    EXPECT_EQ(static_cast<int>(cells.size()), expected[s]) << "stage " << s;
    for (size_t i = 0; i < cells.size(); ++i) {
      const MapWrite& w = cells[i];
      EXPECT_TRUE(w.value >= 150 && w.value <= 155);
      EXPECT_EQ(map[Cell(w.column, w.row)], 0) << "stage " << s << ": a carrier's cell is not empty";
      EXPECT_TRUE(routes[s].painted.count(Cell(w.column, w.row)))
          << "stage " << s << ": the carrier at (" << int(w.column) << "," << int(w.row) << ") never comes in";
      if (i % 2 == 1) {
        EXPECT_EQ(w.column, cells[i - 1].column) << "stage " << s;
        // Stage 6's last pair, which the special mode clears, lies ten rows apart.
        const int apart = s == 6 && w.column == 203 ? 10 : 6;
        EXPECT_EQ(w.row - cells[i - 1].row, apart) << "stage " << s;
      }
    }
  }

  // Stages 1 and 6 never draw their front layer: no terrain anywhere they fly.
  const std::vector<uint8_t> st1 = ReadMap("st1.map");
  for (Integer s : {1, 6})
    for (int i : routes[s].shown) {
      const int t = st1[i];
      EXPECT_TRUE(t == 0 || (t >= 100 && t <= 188))
          << "stage " << s << ": terrain at (" << i % 256 << "," << i / 256 << ")";
    }
  // The three stages of st1.map keep to their own cells.
  for (auto [a, b] : {std::pair{1, 5}, {1, 6}, {5, 6}}) {
    int shared = 0;
    for (int i : routes[a].shown) shared += routes[b].shown.count(i) ? 1 : 0;
    EXPECT_EQ(shared, 0) << "stages " << a << " and " << b << " show " << shared << " cells of st1.map both";
  }
}

}  // namespace
