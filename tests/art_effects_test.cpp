// The generated art against the code that draws it: every cell the player's shots, the enemy
// shots, the blasts and the banners read lies on its sheet (driven through the game's own spawn
// and update functions), tile 0 of every front tile sheet is empty, and every pair keeps its
// colour convention.
#include <sstream>
#include <string>
#include <vector>

#include "enemy_field.h"
#include "render/sheet_table.h"

namespace {

// One rectangle the game copies from a sheet.
struct Read {
  SheetArray array;
  int index;
  int x, y, w, h;
};

enum Fit {
  INSIDE,
  PAST_THE_END,  // wholly right of the sheet: an animation that runs on after its last frame
  PARTIAL,
  NO_SHEET,
};

Fit FitOf(const Read& r) {
  const Surface* s = SheetSurface(r.array, r.index);
  if (s == nullptr || s->width == 0) return NO_SHEET;
  if (r.x >= 0 && r.y >= 0 && r.x + r.w <= s->width && r.y + r.h <= s->height) return INSIDE;
  if (r.x >= s->width) return PAST_THE_END;
  return PARTIAL;
}

std::string Describe(const Read& r) {
  const Surface* s = SheetSurface(r.array, r.index);
  std::ostringstream o;
  o << SHEET_ARRAYS[r.array].name << " " << r.index << " cell (" << r.x << "," << r.y << " " << r.w << "x"
    << r.h << ") on a sheet of " << (s ? s->width : 0) << "x" << (s ? s->height : 0);
  return o.str();
}

Read ReadOf(const PlayerShot& p) {
  return {SHEET_TOKU, p.picture, p.spriteColumn * p.width, p.spriteRow * p.height, p.width, p.height};
}

Read ReadOf(const EnemyShot& s) {
  return {SHEET_TOKU, s.picture, s.spriteColumn * s.width + s.sourceX, s.spriteRow * s.height + s.sourceY,
          s.width, s.height};
}

Read ReadOf(const Blast& b) {
  return {SHEET_TOKU, b.picture, b.spriteColumn * b.width, b.spriteRow * b.height, b.width, b.height};
}

class ArtCellTest : public EnemyFieldTest {
 protected:
  void SetUp() override {
    EnemyFieldTest::SetUp();
    PlayerInvulnerable = TRUE_VALUE;  // shots fly through the ship
  }

  static void ClearShots() {
    for (PlayerShot& p : PlayerShots) p = PlayerShot{};
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    for (Blast& b : Blasts) b = Blast{};
    GuarderLaunch[0] = GuarderLaunch[1] = GuarderLaunch[2] = GuarderLaunch[3] = GuarderLaunch[5] = 0;
  }

  // Every frame of a player shot must lie on its sheet.
  void ExpectPlayerShotsInside(const std::string& what) {
    for (const PlayerShot& p : PlayerShots) {
      if (p.active != 1) continue;
      ++looked_;
      EXPECT_EQ(FitOf(ReadOf(p)), INSIDE) << what << ", kind " << p.kind << ": " << Describe(ReadOf(p));
    }
  }

  void ExpectEnemyShotsInside(const std::string& what) {
    for (int i = 0; i <= 36; ++i) {
      const EnemyShot& s = EnemyShots[i];
      if (s.active != 1) continue;
      ++looked_;
      EXPECT_EQ(FitOf(ReadOf(s)), INSIDE) << what << ", kind " << s.kind << ": " << Describe(ReadOf(s));
    }
  }

  int looked_ = 0;  // frames of shots and blasts looked at: a set-up that spawns nothing fails
};

TEST_F(ArtCellTest, EveryFrameOfEveryPlayerShotLiesOnItsSheet) {
  GuarderX[0] = GuarderX[1] = 200;
  GuarderY[0] = 150;
  GuarderY[1] = 280;
  // The ship's and the guarders' weapons, from every aim the guarders can take.
  const Integer kinds[] = {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27};
  for (Integer kind : kinds)
    for (Integer g = 0; g <= 1; ++g)
      for (Integer frame = 0; frame <= 4; ++frame) {
        ClearShots();
        GuarderFrame[g] = frame;
        SpawnPlayerShot(kind, g);
        const std::string what = "weapon " + std::to_string(kind) + " from guarder " + std::to_string(g) +
                                 " in frame " + std::to_string(frame);
        for (int t = 0; t < 40; ++t) {
          ExpectPlayerShotsInside(what);
          // A spread shot that meets something bursts: make it do so on its third frame.
          if (t == 3)
            for (Integer slot = 0; slot <= 48; ++slot)
              if (PlayerShots[slot].active == 1 && (PlayerShots[slot].kind == 2 || PlayerShots[slot].kind == 11))
                EndPlayerShot(slot, 0);
          UpdatePlayerShots();
          NextFrame();
        }
      }
  // The launched guarders spin through all their frames while they fly.
  ClearShots();
  LaunchOrRecallGuarders();
  for (int t = 0; t < 40; ++t) {
    ExpectPlayerShotsInside("launched guarders");
    UpdatePlayerShots();
    NextFrame();
  }
  EXPECT_GT(looked_, 2000);
}

TEST_F(ArtCellTest, EveryFrameOfEveryEnemyShotLiesOnItsSheet) {
  struct Case {
    Integer kind, style;
    Integer picture;  // the firing enemy's picture (the lasers' guns)
  };
  const Case cases[] = {
      {6, 0, 0},  {6, 1, 0},  {6, 2, 0},  {6, 3, 0},  {6, 5, 0},  {6, 6, 0},   {6, 8, 0},  {6, 9, 0},
      {13, 0, 0}, {13, 1, 0}, {15, 0, 0}, {15, 1, 0}, {17, 0, 0}, {40, 0, 0},  {40, 1, 0}, {40, 2, 0},
      {40, 3, 0}, {42, 0, 0}, {56, 0, 0}, {56, 0, 32}, {56, 1, 0}, {57, 0, 32}, {58, 1, 0},
  };
  for (const Case& c : cases) {
    ClearShots();
    EnemySlot& e = PlaceEnemy(0, 117, 320, 120, 32, 32);
    e.counters[10] = 4;  // shot speed
    e.counters[5] = e.counters[6] = 4;
    e.picture = c.picture;
    SpawnEnemyShot(0, c.kind, c.style);
    const std::string what = "kind " + std::to_string(c.kind) + " style " + std::to_string(c.style);
    // Long enough for the large shot to burst into its ring of shots fired by a shot (style 7),
    // the turning shot to turn, and the long laser to reach its full length.
    for (int t = 0; t < 100; ++t) {
      ExpectEnemyShotsInside(what);
      for (Integer slot = 0; slot <= 36; ++slot)
        if (EnemyShots[slot].active != 0) UpdateEnemyShot(slot);
      NextFrame();
    }
  }
  EXPECT_GT(looked_, 1000);
}

TEST_F(ArtCellTest, EveryBlastFrameLiesOnItsSheetOrHasRunPastItsLastFrame) {
  struct Case {
    Integer type, source, a, b;
    Integer leaper;  // the dying enemy's kind before it died (100..103: a leaper)
  };
  std::vector<Case> cases = {
      {1, 3, 0, 0, 0},  {2, 3, 0, 0, 0},  {3, 0, 0, 0, 0},  {4, 3, 0, 0, 0},   {10, 3, 0, 0, 0},
      {10, 3, 0, 0, 100}, {11, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {13, 3, 0, 0, 0}, {20, 0, 0, 0, 0},
      {20, 1, 0, 0, 0}, {20, 2, 0, 0, 0}, {21, 0, 0, 0, 0}, {22, 0, 0, 0, 0},  {25, 0, 0, 0, 0},
      {26, 0, 0, 0, 0}, {27, 3, 0, 0, 0}, {29, 0, 0, 0, 0}, {35, 0, 0, 0, 0},  {36, 3, 0, 0, 0},
  };
  for (Integer t : {30, 31, 32, 33}) cases.push_back({t, 3, 0, 0, 0});
  for (Integer t = 86; t <= 99; ++t)
    if (t != 89) cases.push_back({t, 0, 5, 5, 0});
  for (Integer t = 150; t <= 155; ++t) cases.push_back({t, 3, 0, 0, 0});
  for (const Case& c : cases) {
    ClearShots();
    EnemySlot& e = PlaceEnemy(3, 117, 320, 80, 32, 32);  // well away from the ship: items stay out
    e.counters[5] = c.leaper;
    SpawnBlast(c.source, c.type, c.a, c.b);
    for (int t = 0; t < 60; ++t) {
      for (const Blast& b : Blasts) {
        if (b.active < 1) continue;
        ++looked_;
        const Read r = ReadOf(b);
        const Fit fit = FitOf(r);
        // The leapers' blasts read the large explosion's 64x64 cells from the 48x48 strip.
        const bool knownCrop = b.type == 10 && b.picture == 4;
        EXPECT_TRUE(fit == INSIDE || fit == PAST_THE_END || (knownCrop && fit == PARTIAL))
            << "blast " << c.type << " (source " << c.source << ") frame " << t << ": " << Describe(r);
      }
      for (Integer slot = 0; slot <= 60; ++slot)
        if (Blasts[slot].active != 0) UpdateBlast(slot);
      NextFrame();
    }
  }
  EXPECT_GT(looked_, 500);
}

TEST_F(ArtCellTest, TheShipGuardersBannersAndLabelsReadInsideTheirSheets) {
  std::vector<Read> reads;
  for (int bank = 0; bank <= 2; ++bank) reads.push_back({SHEET_PL, 0, 0, 32 * bank, 48, 32});
  for (int sheet = 0; sheet <= 1; ++sheet)
    for (int g = 0; g <= 1; ++g)
      for (int frame = 0; frame <= 4; ++frame) reads.push_back({SHEET_OPTPL, sheet, 24 * frame, 24 * g, 24, 24});
  // Status line, banners, title and logo, as their screens copy them.
  reads.push_back({SHEET_MOJI, 1, 0, 0, 60, 20});
  reads.push_back({SHEET_MOJI, 2, 0, 0, 50, 20});
  for (int difficulty = 0; difficulty <= 2; ++difficulty) reads.push_back({SHEET_MOJI, 3, 0, 20 * difficulty, 70, 20});
  for (int row = 0; row <= 1; ++row) reads.push_back({SHEET_MOJI, 6, 0, 10 * row, 110, 10});
  reads.push_back({SHEET_MOJI, 4, 0, 0, 290, 65});
  reads.push_back({SHEET_MOJI, 5, 0, 0, 480, 70});
  reads.push_back({SHEET_MOJI, 7, 0, 0, 330, 65});
  reads.push_back({SHEET_MOJI, 8, 0, 0, 205, 50});
  reads.push_back({SHEET_MOJI, 11, 0, 0, 400, 160});
  for (int mark = 0; mark <= 2; ++mark) reads.push_back({SHEET_TOKU, 33, 32 * mark, 0, 32, 32});
  for (int frame = 0; frame <= 3; ++frame) reads.push_back({SHEET_TOKU, 12, 0, 32 * frame, 287, 32});
  for (int frame = 0; frame <= 1; ++frame) reads.push_back({SHEET_TOKU, 29, 0, 32 * frame, 96, 32});
  reads.push_back({SHEET_HAI, 12, 0, 0, 310, 65});
  reads.push_back({SHEET_HAI, 10, 0, 0, 100, 93});
  for (const Read& r : reads) EXPECT_EQ(FitOf(r), INSIDE) << Describe(r);
}

TEST_F(ArtCellTest, TileZeroOfEveryFrontTileSheetIsEmpty) {
  for (int sheet = 1; sheet <= 5; ++sheet) {
    const Surface* picture = SheetSurface(SHEET_HAIP, sheet);
    const Surface* mask = SheetSurface(SHEET_HAIPM, sheet);
    ASSERT_TRUE(picture && mask && picture->width >= 32 && mask->width >= 32) << "sheet " << sheet;
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        wrong += mask->pixels[y * mask->width + x] != BLACK || picture->pixels[y * picture->width + x] != WHITE;
    EXPECT_EQ(wrong, 0) << "HAIP " << sheet << ": pixels of tile 0 that are not empty";
  }
}

TEST_F(ArtCellTest, EveryPairKeepsItsColourConvention) {
  for (const SheetPicture& p : SHEET_PICTURES) {
    if (!SheetHasMask(p)) continue;
    const SheetArrayInfo& info = SHEET_ARRAYS[p.array];
    const Surface* picture = SheetSurface(p.array, p.index);
    const Surface* mask = SheetSurface(info.pair, p.index);
    ASSERT_TRUE(picture && mask) << SheetFileName(p.array, p.index);
    ASSERT_EQ(picture->width, mask->width) << SheetFileName(p.array, p.index);
    ASSERT_EQ(picture->height, mask->height) << SheetFileName(p.array, p.index);
    const Colour key = info.key == KEY_WHITE ? WHITE : BLACK;
    const Colour inside = info.key == KEY_WHITE ? WHITE : BLACK;  // the mask's colour in the shape
    int grey = 0, keyInside = 0, colourOutside = 0, shape = 0;
    for (size_t i = 0; i < mask->pixels.size(); ++i) {
      const Colour m = mask->pixels[i], c = picture->pixels[i];
      if (m != BLACK && m != WHITE) {
        ++grey;
      } else if (m == inside) {
        ++shape;
        keyInside += c == key;
      } else {
        colourOutside += c != key;
      }
    }
    const std::string name = SheetFileName(p.array, p.index);
    EXPECT_EQ(grey, 0) << name << ": mask pixels neither black nor white";
    EXPECT_EQ(keyInside, 0) << name << ": picture pixels inside the shape hold the key colour";
    EXPECT_EQ(colourOutside, 0) << name << ": picture pixels outside the shape are not the key colour";
    EXPECT_GT(shape, 0) << name << ": the mask shows nothing";
  }
}

}  // namespace
