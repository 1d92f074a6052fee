// The per-family contact sheets for reviewing the art by eye: effects, player, tiles, banners.
// Each reads the pictures as written, shows them at 2x with cell grids and labels, composes the
// black- and white-key pairs over a dark and a bright backdrop the way the game's blits do, and
// lays out frame strips where motion matters and a sample wall per tile sheet.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "contact_board.h"
#include "contacts.h"
#include "pictures/families.h"
#include "pictures/pairs.h"
#include "render/sheet_table.h"

namespace fs = std::filesystem;

namespace {

using contact_board::Board;
using contact_board::LoadImage;

// Builds four review PNGs (effects, player, tiles, banners) from the picture files already written
// to the gfx folder. LoadPair reads a picture and, where the sheet table gives it a mask, the mask
// beside it. BlitPair composes either one onto a backdrop from MakeBackdrop, the same way for a
// whole picture (Composite), a run of cells (Strip) or a hand-built scene. Each *Sheet function
// fills a Board with headings and images and returns the rendered bytes. WriteFamilyContactSheets
// writes the four sheets in order.
struct Pair {
  Image picture, mask;  // mask empty when the picture has none
  SheetKey key = KEY_NONE;
  bool ok = false;
};

Pair LoadPair(const fs::path& gfx, SheetArray array, int index) {
  Pair p;
  const SheetArrayInfo& info = SHEET_ARRAYS[array];
  p.key = info.key;
  // ok first reflects the picture alone; when a mask is expected, ok becomes the mask's result, so
  // a pair missing either half is skipped by every caller.
  p.ok = LoadImage(gfx / SheetFileName(array, index), &p.picture);
  const SheetPicture entry{array, static_cast<uint8_t>(index), 0, 0};
  // With no mask the key is cleared and the mask stays empty (width 0), which makes BlitPair copy
  // the picture straight over the backdrop.
  if (!SheetHasMask(entry)) p.key = KEY_NONE;
  else if (p.ok) p.ok = LoadImage(gfx / SheetFileName(info.pair, index), &p.mask);
  return p;
}

// The game's two-pass blits, exactly: white key ORs the mask then ANDs the picture; black key
// ANDs the mask then XORs the picture.
void BlitPair(Image* dst, int dx, int dy, const Pair& p, int sx, int sy, int w, int h) {
  // Worked values per channel: white key with mask 0 and picture 255 gives the backdrop, and with
  // mask 255 gives the picture. Black key with mask 0 gives the picture, and with mask 255 and
  // picture 0 gives the backdrop.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int tx = dx + x, ty = dy + y, px = sx + x, py = sy + y;
      // Both checks clip rather than fail, so a blit may hang off the destination or read past the
      // source, as the gauge and growing-laser blits do.
      if (tx < 0 || ty < 0 || tx >= dst->width || ty >= dst->height) continue;
      if (px < 0 || py < 0 || px >= p.picture.width || py >= p.picture.height) continue;
      uint8_t* d = dst->At(tx, ty);
      const uint8_t* m = p.mask.width ? p.mask.At(px, py) : nullptr;
      const uint8_t* s = p.picture.At(px, py);
      for (int k = 0; k < 3; ++k) {
        if (!m) d[k] = s[k];
        else if (p.key == KEY_WHITE) d[k] = static_cast<uint8_t>((d[k] | m[k]) & s[k]);
        else d[k] = static_cast<uint8_t>((d[k] & m[k]) ^ s[k]);
      }
    }
}

// Backdrops to judge a sprite against: the dark of space and a bright midday sky.
enum Backdrop { BG_DARK, BG_SKY, BG_SPLIT };

Image MakeBackdrop(int w, int h, Backdrop kind) {
  Image img(w, h);
  // The fixed seed puts the stars in the same places on every run, so sheets from two runs can be
  // compared.
  Rng rng(77);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.At(x, y);
      // BG_SPLIT makes the left half dark and the right half sky; for w = 28, columns 14..27 are
      // sky.
      const bool sky = kind == BG_SKY || (kind == BG_SPLIT && x >= w / 2);
      if (sky) {
        // t runs from 0 on the top row to 1 on the bottom row, so the channels go from 70/130/220
        // to 180/220/250. The max keeps a one-pixel-high image from dividing by zero.
        const double t = static_cast<double>(y) / std::max(h - 1, 1);
        p[0] = static_cast<uint8_t>(70 + 110 * t);
        p[1] = static_cast<uint8_t>(130 + 90 * t);
        p[2] = static_cast<uint8_t>(220 + 30 * t);
      } else {
        p[0] = 6;
        p[1] = 8;
        p[2] = 20;
        // About one pixel in 97 of the dark backdrop becomes a grey star at 200.
        if (rng.Next() % 97 == 0) p[0] = p[1] = p[2] = 200;
      }
    }
  return img;
}

// A pair shown as the game would show it: over the dark and the bright backdrop side by side.
Image Composite(const Pair& p, Backdrop back, int pad = 0) {
  Image img = MakeBackdrop(p.picture.width + 2 * pad, p.picture.height + 2 * pad, back);
  BlitPair(&img, pad, pad, p, 0, 0, p.picture.width, p.picture.height);
  return img;
}

// A strip of cells (each w x h at (column, row)) composed left to right over a backdrop.
struct Cell {
  int column, row;
};

// Cells of one sheet row stay on one line; the next sheet row starts a new line.
Image Strip(const Pair& p, int w, int h, const std::vector<Cell>& cells, Backdrop back) {
  // The first loop sizes the image: across is the longest run of consecutive cells on one sheet
  // row, and lines counts row changes. For rows {0,0,0,1,1}, that gives 3 across and 2 lines.
  const int pad = 4;
  int across = 0, lines = 0, run = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    // A row change is judged only against the previous cell, so cells that return to an earlier
    // row start a new line rather than join it.
    if (i > 0 && cells[i].row != cells[i - 1].row) run = 0, ++lines;
    across = std::max(across, ++run);
  }
  // With no cells, across and lines are 0, so the result is a 4 x (h + 8) backdrop.
  Image img = MakeBackdrop(across * (w + pad) + pad, (lines + 1) * (h + pad) + pad, back);
  int x = 0, y = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0 && cells[i].row != cells[i - 1].row) x = 0, ++y;
    // Cell (column, row) is read from sheet pixel (column*w, row*h), and the next line of the
    // strip starts under the previous one.
    BlitPair(&img, pad + x * (w + pad), pad + y * (h + pad), p, cells[i].column * w, cells[i].row * h, w, h);
    ++x;
  }
  return img;
}

// The first count cells of one sheet row, left to right.
std::vector<Cell> Row(int row, int count) {
  std::vector<Cell> v;
  for (int c = 0; c < count; ++c) v.push_back({c, row});
  return v;
}

// A linear search of the picture table; 0 when the array/index pair is not listed.
int PictureWidth(SheetArray a, int index) {
  for (const SheetPicture& p : SHEET_PICTURES)
    if (p.array == a && p.index == index) return p.width;
  return 0;
}

// ---- effects ----

struct EffectCells {
  int index, w, h;
  const char* what;
  int frames, rows;  // the strip: frames per row, rows shown
};

// Each entry gives the TOKU index, its cell size, a label, and how many cells across and rows the
// strips show. For example, wall panels at 4 by 7 give 28 cells of 32x32.
constexpr EffectCells EFFECT_CELLS[] = {
    {1, 32, 16, "ship vulcan", 1, 1},      {2, 10, 10, "balls: enemy / guarder", 2, 2},
    {3, 16, 16, "fireball out", 4, 1},     {4, 48, 48, "explosion", 4, 1},
    {5, 16, 16, "bound / split", 2, 1},    {6, 32, 32, "wall panels", 4, 7},
    {7, 12, 12, "spread", 2, 1},           {8, 64, 64, "ship's ring", 4, 1},
    {9, 64, 64, "large explosion", 4, 1},  {10, 32, 32, "blinking panels", 2, 3},
    {11, 150, 64, "wide laser", 1, 1},     {12, 287, 32, "sea craft", 1, 4},
    {13, 48, 8, "ship laser", 2, 1},       {14, 32, 32, "flames", 4, 2},
    {15, 32, 48, "rings edge-on", 2, 2},   {16, 32, 32, "rings", 2, 3},
    {17, 16, 16, "guarder laser", 2, 4},   {18, 32, 32, "ring bullet", 4, 1},
    {19, 32, 32, "items", 6, 2},           {20, 12, 12, "fragments", 2, 1},
    {21, 5, 32, "bars", 2, 1},             {22, 32, 5, "beam segments", 2, 1},
    {23, 48, 48, "large bullet", 4, 1},    {24, 24, 24, "launched guarder", 8, 1},
    {25, 16, 16, "wide shot", 2, 1},       {26, 16, 16, "red bullet", 2, 1},
    {27, 16, 16, "shell pieces", 4, 1},    {28, 128, 64, "rock strips", 3, 1},
    {29, 96, 32, "departing craft", 1, 2}, {30, 120, 120, "falling debris", 1, 1},
    {31, 64, 64, "splash", 6, 1},          {32, 32, 32, "turning shot", 2, 3},
    {33, 32, 32, "medals", 3, 1},          {34, 150, 16, "laser", 1, 1},
    {35, 24, 24, "guarder trail", 1, 2},   {36, 24, 24, "missile / smoke", 1, 2},
    {37, 64, 64, "charge glow", 3, 1},     {38, 24, 24, "missile smoke", 2, 2},
    {39, 300, 64, "long laser", 1, 1},     {40, 32, 32, "vault scenery", 4, 4},
    {41, 32, 32, "station scenery", 4, 4}, {43, 48, 48, "burst", 2, 1},
};

std::vector<uint8_t> EffectsSheet(const fs::path& gfx) {
  Board b;
  b.Heading("TOKU: picture on black with its cell grid (2x), then its cells over space and sky (2x)");
  for (const EffectCells& e : EFFECT_CELLS) {
    const Pair p = LoadPair(gfx, SHEET_TOKU, e.index);
    if (!p.ok) continue;
    const std::string name = "TOKU " + std::to_string(e.index) + " " + std::to_string(e.w) + "x" +
                             std::to_string(e.h) + " " + e.what;
    b.AddImage(name, p.picture, 2, e.w, e.h);
    std::vector<Cell> cells;
    for (int r = 0; r < e.rows; ++r)
      for (int c = 0; c < e.frames; ++c) cells.push_back({c, r});
    b.AddImage("  over space", Strip(p, e.w, e.h, cells, BG_DARK), 2);
    b.AddImage("  over sky", Strip(p, e.w, e.h, cells, BG_SKY), 2);
  }
  // The growing lasers as the game shows them: the left part (growing left) or the right part.
  b.Heading("growing lasers: the cells the game reads while a beam grows (2x)");
  for (int index : {34, 11, 39}) {
    const Pair p = LoadPair(gfx, SHEET_TOKU, index);
    if (!p.ok) continue;
    // The widths shown are 20, a third and the whole picture; for a 150-wide picture that is 20,
    // 50 and 150.
    const int full = PictureWidth(SHEET_TOKU, index);
    for (int w : {20, full / 3, full}) {
      Image img = MakeBackdrop(w + 8, p.picture.height + 8, BG_SPLIT);
      BlitPair(&img, 4, 4, p, 0, 0, w, p.picture.height);
      b.AddImage("TOKU " + std::to_string(index) + " left " + std::to_string(w), img, 2);
      if (index == 34) {
        Image r = MakeBackdrop(w + 8, p.picture.height + 8, BG_SPLIT);
        // The right part reads from source x = full - w, so a 50-wide view of a 150-wide beam
        // starts at x 100.
        BlitPair(&r, 4, 4, p, full - w, 0, w, p.picture.height);
        b.AddImage("TOKU 34 right " + std::to_string(w), r, 2);
      }
    }
  }
  return b.Render();
}

// ---- player ----

std::vector<uint8_t> PlayerSheet(const fs::path& gfx) {
  Board b;
  b.Heading("PL: the ship, rows level / banking down / banking up (3x), over space and sky");
  const Pair ship = LoadPair(gfx, SHEET_PL, 0);
  if (ship.ok) {
    b.AddImage("PL 48x32 x1 x3", ship.picture, 3, 48, 32);
    b.AddImage("PLM", ship.mask, 3, 48, 32);
    b.AddImage("over space", Composite(ship, BG_DARK, 8), 3);
    b.AddImage("over sky", Composite(ship, BG_SKY, 8), 3);
  }
  b.Heading("OPTPL 0 blue, 1 red: columns = the guarder's heading frames 0..4, rows = guarder 0 / 1 (4x)");
  for (int index = 0; index < 2; ++index) {
    const Pair g = LoadPair(gfx, SHEET_OPTPL, index);
    if (!g.ok) continue;
    b.AddImage("OPTPL " + std::to_string(index), g.picture, 4, 24, 24);
    b.AddImage("over space / sky", Strip(g, 24, 24, Row(0, 5), BG_SPLIT), 4);
    b.AddImage("row 1", Strip(g, 24, 24, Row(1, 5), BG_SPLIT), 4);
  }
  b.Heading("the ship with its guarders and shots, as in play (3x)");
  const Pair blue = LoadPair(gfx, SHEET_OPTPL, 0);
  const Pair vulcan = LoadPair(gfx, SHEET_TOKU, 1), ball = LoadPair(gfx, SHEET_TOKU, 2);
  // The scene is drawn only when the ship, the blue guarder, the vulcan shot and the balls all
  // loaded.
  if (ship.ok && blue.ok && vulcan.ok && ball.ok) {
    for (Backdrop back : {BG_DARK, BG_SKY}) {
      Image scene = MakeBackdrop(200, 96, back);
      BlitPair(&scene, 20, 32, ship, 0, 0, 48, 32);
      // Source x 24*4 is the guarder's frame 4, and source y 0 and 24 are guarder rows 0 and 1.
      // They are placed above and below the ship.
      BlitPair(&scene, 30, 6, blue, 24 * 4, 0, 24, 24);
      BlitPair(&scene, 30, 66, blue, 24 * 4, 24, 24, 24);
      // Three 32x16 vulcan shots at x 74, 114 and 154, level with the ship.
      for (int i = 0; i < 3; ++i) BlitPair(&scene, 74 + i * 40, 40, vulcan, 0, 0, 32, 16);
      for (int i = 0; i < 3; ++i) {
        // The balls come from the second 10-pixel row of TOKU 2, alternating columns 0 and 1 by i
        // % 2, at x 62, 98 and 134 above and below.
        BlitPair(&scene, 62 + i * 36, 13, ball, 10 * (i % 2), 10, 10, 10);
        BlitPair(&scene, 62 + i * 36, 73, ball, 10 * (i % 2), 10, 10, 10);
      }
      b.AddImage(back == BG_DARK ? "in space" : "in the sky", scene, 3);
    }
  }
  return b.Render();
}

// ---- tiles ----

// A sample of terrain as text: '#' solid; the letter of a solid cell's row band picks the
// material (rows 0..2 material 0, then 1, 2, 3 in bands) so every set shows its joins.
constexpr const char* SAMPLE_WALL[] = {
    "##########################",
    "#####....######...########",
    "###.......####......######",
    "##..........##........####",
    "#..............##......###",
    "........................##",
    "..####.........#.........#",
    "..####........###.....#...",
    "...........#.........###..",
    "..........###....##.......",
    "#........#####..####....##",
    "###....##########.###..###",
    "##########################",
    "##########################",
};

MaterialMember MemberAt(int c, int r) {
  const int rows = static_cast<int>(std::size(SAMPLE_WALL)), cols = static_cast<int>(std::string(SAMPLE_WALL[0]).size());
  auto solid = [&](int x, int y) {
    // Cells past the edge count as solid, so the border of the sample shows no exposed faces.
    if (y < 0 || y >= rows) return true;
    if (x < 0 || x >= cols) return true;
    return SAMPLE_WALL[y][x] == '#';
  };
  const bool up = solid(c, r - 1), down = solid(c, r + 1), left = solid(c - 1, r), right = solid(c + 1, r);
  // Bits for open sides: 1 up, 2 down, 4 left, 8 right. Open above and to the left gives 5, which
  // is TOP_LEFT.
  const int exposed = (up ? 0 : 1) | (down ? 0 : 2) | (left ? 0 : 4) | (right ? 0 : 8);
  switch (exposed) {
    // Fully enclosed: the first open diagonal, checked in the order TL, TR, BL, BR, picks an inner
    // corner.
    case 0:
      if (!solid(c - 1, r - 1)) return MEMBER_INNER_TL;
      if (!solid(c + 1, r - 1)) return MEMBER_INNER_TR;
      if (!solid(c - 1, r + 1)) return MEMBER_INNER_BL;
      if (!solid(c + 1, r + 1)) return MEMBER_INNER_BR;
      // Otherwise a fixed hash varies the fill: (c*7 + r*13) % 12 of 0 picks FILL_C, 1 or 2 picks
      // FILL_B, and anything else picks FILL. Cell (0,0) gives FILL_C; cell (1,1) gives 20 % 12 =
      // 8, so FILL.
      return ((c * 7 + r * 13) % 12) == 0 ? MEMBER_FILL_C : ((c * 7 + r * 13) % 12) < 3 ? MEMBER_FILL_B : MEMBER_FILL;
    case 1: return MEMBER_TOP;
    case 2: return MEMBER_BOTTOM;
    case 4: return MEMBER_LEFT;
    case 8: return MEMBER_RIGHT;
    case 5: return MEMBER_TOP_LEFT;
    case 9: return MEMBER_TOP_RIGHT;
    case 6: return MEMBER_BOTTOM_LEFT;
    case 10: return MEMBER_BOTTOM_RIGHT;
    case 3: return MEMBER_LEDGE;
    case 12: return MEMBER_PILLAR;
    case 7: return MEMBER_LEDGE_LEFT;
    case 11: return MEMBER_LEDGE_RIGHT;
    case 15: return MEMBER_LONE;
    // The remaining patterns, 13 and 14 (three sides open including left and right), also map to
    // PILLAR.
    default: return MEMBER_PILLAR;
  }
}

// The sample wall of one sheet, built of each material in turn (columns in bands), composed
// white-key over a strip of back-layer tiles like the game's layers.
Image SampleWall(const Pair& front, const Image& back, int sheet, int backGroup) {
  const StageSheetLayout layout = StageSheetLayoutOf(sheet);
  const int rows = static_cast<int>(std::size(SAMPLE_WALL)), cols = static_cast<int>(std::string(SAMPLE_WALL[0]).size());
  // The 26x14 sample becomes 832x448 pixels, one 32-pixel tile per character.
  Image img(cols * 32, rows * 32);
  // Back layer: a group of HAI 0, member by row.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // The back member grows down the wall: r*10/rows runs 0..9 over the 14 rows, added to the
      // group base.
      const int t = backGroup + std::min(r * 10 / rows, 9);
      // Tile t sits at sheet column t/10 and row t%10. For example, 34 is read from pixel (96,
      // 128).
      const int sx = (t / 10) * 32, sy = (t % 10) * 32;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const uint8_t* s = back.At(sx + x, sy + y);
          uint8_t* d = img.At(c * 32 + x, r * 32 + y);
          d[0] = s[0];
          d[1] = s[1];
          d[2] = s[2];
        }
    }
  // The materials split the columns into bands. With 4 materials, 26/4 = 6, so columns 0..5 use
  // material 0 and 18..25 use material 3 through the clamp.
  const int bandWidth = std::max(1, cols / std::max(1, layout.materialCount));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (SAMPLE_WALL[r][c] != '#') continue;
      const int material = std::min(c / bandWidth, layout.materialCount - 1);
      int t = layout.material[material][MemberAt(c, r)];
      // A member a material has no room for falls back to material 0's tile, and is left as back
      // layer when that is missing too.
      if (t < 0) t = layout.material[0][MemberAt(c, r)];
      if (t < 0) continue;
      BlitPair(&img, c * 32, r * 32, front, (t / 10) * 32, (t % 10) * 32, 32, 32);
    }
  // Decor pieces along an open row.
  int x = 2;
  // Every decor piece the layout has is blitted along row 5 at columns 2, 4, 6 and so on; absent
  // pieces do not use up a column.
  for (int d = 0; d < DECOR_COUNT && x < cols; ++d) {
    if (layout.decor[d] < 0) continue;
    const int t = layout.decor[d];
    BlitPair(&img, x * 32, 5 * 32, front, (t / 10) * 32, (t % 10) * 32, 32, 32);
    x += 2;
  }
  return img;
}

// A back-layer scene: rows of HAI 0 groups stacked as a backdrop would stack them.
Image BackScene(const Image& back, const std::vector<int>& rowTiles, int cols) {
  Image img(cols * 32, static_cast<int>(rowTiles.size()) * 32);
  for (size_t r = 0; r < rowTiles.size(); ++r)
    for (int c = 0; c < cols; ++c) {
      int t = rowTiles[r];
      // Example: -20 across columns 0..14 gives 20, 21, 22, 23, 24, 20, 21 and so on.
      if (t < 0) t = -t + (c % 5);  // negative: a run of five neighbours (clouds, roofs)
      const int sx = (t / 10) * 32, sy = (t % 10) * 32;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const uint8_t* s = back.At(sx + x, sy + y);
          uint8_t* d = img.At(c * 32 + x, static_cast<int>(r) * 32 + y);
          d[0] = s[0];
          d[1] = s[1];
          d[2] = s[2];
        }
    }
  return img;
}

std::vector<uint8_t> TilesSheet(const fs::path& gfx) {
  Board b;
  Image back;
  // Without HAI 0, the tile sheets are still shown, but the sample walls and back scenes are left
  // out.
  const bool haveBack = LoadImage(gfx / SheetFileName(SHEET_HAI, 0), &back);
  // Indexed by sheet number 1..5, so entry 0 is never read.
  const int backFor[6] = {0, BACK_SKY, BACK_SEA, BACK_MACHINE, BACK_SKY, BACK_ALIEN};
  for (int sheet = 1; sheet <= 5; ++sheet) {
    const Pair p = LoadPair(gfx, SHEET_HAIP, sheet);
    if (!p.ok) continue;
    b.Heading("HAIP " + std::to_string(sheet) + ": tile t at column t div 10, row t mod 10 (2x), and a sample wall");
    b.AddImage("HAIP " + std::to_string(sheet), p.picture, 2, 32, 32);
    if (haveBack) b.AddImage("sample wall (1x)", SampleWall(p, back, sheet, backFor[sheet]), 1);
  }
  if (haveBack) {
    b.Heading("HAI 0: back-layer tiles (2x), and back scenes put together from them");
    Image shown = back;
    b.AddImage("HAI 0", shown, 2, 32, 32);
    b.NewShelf();
    b.AddImage("sky, clouds, sea", BackScene(back, {10, 11, 12, 13, -20, 15, -25, 17, 18, 19, 30, 31, 33, 35}, 15), 1);
    b.AddImage("forest, hills", BackScene(back, {12, 14, 16, 18, 40, 44, 45, 46, 50, 54, 55, 57}, 15), 1);
    b.AddImage("city, rock", BackScene(back, {14, 16, 18, -60, 65, 70, 72, 75, 80, 84, 86, 88}, 15), 1);
    b.AddImage("space, night, machine", BackScene(back, {1, 120, 121, 133, 144, 155, 93, 96, 98, 100, 101, 102}, 15), 1);
    b.AddImage("alien, moon, horizon", BackScene(back, {160, 161, 162, 170, 171, 180, 183, 186, 189, 110, 115, 117}, 15), 1);
  }
  return b.Render();
}

// ---- banners ----

std::vector<uint8_t> BannersSheet(const fs::path& gfx) {
  Board b;
  b.Heading("MOJI banners and labels (2x), as the game lays them over play (black key)");
  for (int index : {1, 2, 3, 4, 5, 7, 8, 11}) {
    const Pair p = LoadPair(gfx, SHEET_MOJI, index);
    if (!p.ok) continue;
    const std::string name = "MOJI " + std::to_string(index);
    // Only MOJI 3 passes a 70x20 cell size; the others pass 0 x 0.
    b.AddImage(name, p.picture, 2, index == 3 ? 70 : 0, index == 3 ? 20 : 0);
    b.AddImage(name + " over sky", Composite(p, BG_SKY, 6), 2);
  }
  b.Heading("the status gauge (MOJI 6, copied as it is): normal and overheated rows at heat 0, 40, 80 (3x)");
  const Pair gauge = LoadPair(gfx, SHEET_MOJI, 6);
  if (gauge.ok) {
    b.AddImage("MOJI 6", gauge.picture, 3, 150, 10);
    for (int row = 0; row < 2; ++row)
      for (int heat : {0, 40, 80}) {
        Image img = MakeBackdrop(120, 14, BG_DARK);
        // The gauge row is cut to 110 - heat pixels: 110, 70 and 30 for heat 0, 40 and 80. Row 1
        // starts at source y 10.
        BlitPair(&img, 2, 2, gauge, 0, row * 10, 110 - heat, 10);
        b.AddImage("row " + std::to_string(row) + " heat " + std::to_string(heat), img, 3);
      }
  }
  b.Heading("HAI 12 (the maker's logo), HAI 10 (the Earth), MESWI (the message window)");
  for (const auto& [array, index] : {std::pair{SHEET_HAI, 12}, std::pair{SHEET_HAI, 10}, std::pair{SHEET_MESWI, 0}}) {
    const Pair p = LoadPair(gfx, array, index);
    if (p.ok) b.AddImage(SheetFileName(array, index), p.picture, 2);
  }
  return b.Render();
}

bool Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
  // Truncates any earlier sheet; the result is the stream state after the write, so a failed open
  // or write returns false.
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace

bool WriteFamilyContactSheets(const std::string& dataDir) {
  const fs::path gfx = fs::path(dataDir) / "gfx";
  // The && chain stops at the first failed write, so later sheets are then neither built nor
  // written.
  return Write(gfx / "contact-effects.png", EffectsSheet(gfx)) && Write(gfx / "contact-player.png", PlayerSheet(gfx)) &&
         Write(gfx / "contact-tiles.png", TilesSheet(gfx)) && Write(gfx / "contact-banners.png", BannersSheet(gfx));
}
