// The contact sheets of the enemy pictures (contact-enemies.png) and the boss pictures
// (contact-bosses.png), made from the files as written: every sheet at 2x over a dark backdrop
// with its cell grid and a label (sheet, cell size, grid, kinds), the same at game size over the
// sky, motion strips that play a few frames side by side, and the bosses put together.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contacts.h"
#include "pictures/enemy_layout.h"
#include "pictures/families.h"
#include "pictures/pairs.h"

namespace {

// Builds two PNG contact sheets from the enemy pictures in a graphics directory: each picture EN_n
// is loaded with its mask ENM_n into a transparent cairo surface and kept in a map keyed by
// picture number. For each of two passes, enemies then bosses, every matching layout entry, every
// motion strip and, for bosses only, every assembly becomes an Item with a size and a drawing
// callback. WriteSheet places the items on shelves, sizes the surface from that layout, and only
// then runs each callback at its place. Every block draws at ZOOM times game pixels, and the
// sprite surfaces serve both passes.
constexpr int SHEET_WIDTH = 1600, MARGIN = 14, ZOOM = 2;
const Rgb PAPER = RgbHex(0x5a6070);     // between the blocks
const Rgb NIGHT = RgbHex(0x161c2a);     // behind the 2x pictures
const Rgb SKY_TOP = RgbHex(0x5c9ce0);   // behind the game-size pictures
const Rgb SKY_LOW = RgbHex(0xc8e4f8);
const Rgb INK = RgbHex(0xf0f0f0);
const Rgb NOTE = RgbHex(0xc0c8d8);

// A sheet as a transparent surface: the picture's colours where the mask is set.
struct Sprite {
  // A null surface marks a picture whose picture or mask PNG could not be read or decoded; PutCell
  // then draws nothing for it.
  cairo_surface_t* surface = nullptr;
  int width = 0, height = 0;
};

// Reads the whole file; returns false only when it cannot be opened.
bool ReadBytes(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  bytes->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// Returns an empty Sprite, with a null surface and zero size, when either file fails; a pixel is
// opaque where the mask's first channel is non-zero and fully transparent otherwise.
Sprite LoadSprite(const std::string& gfxDir, int index) {
  Image picture, mask;
  std::vector<uint8_t> bytes;
  std::string error;
  const std::string name = gfxDir + "/EN_" + std::to_string(index) + ".png";
  const std::string maskName = gfxDir + "/ENM_" + std::to_string(index) + ".png";
  if (!ReadBytes(name, &bytes) || !DecodePng(bytes, &picture, &error)) return {};
  if (!ReadBytes(maskName, &bytes) || !DecodePng(bytes, &mask, &error)) return {};
  Sprite s;
  s.width = picture.width;
  s.height = picture.height;
  // ARGB32 is premultiplied, but with alpha at 0xff the colour channels are unchanged, so the
  // picture's bytes can be packed straight in; 0 is valid transparent black.
  s.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.width, s.height);
  unsigned char* data = cairo_image_surface_get_data(s.surface);
  const int stride = cairo_image_surface_get_stride(s.surface);
  for (int y = 0; y < s.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < s.width; ++x) {
      const uint8_t* p = picture.At(x, y);
      row[x] = mask.At(x, y)[0] ? (0xff000000u | (p[0] << 16) | (p[1] << 8) | p[2]) : 0;
    }
  }
  // Needed after writing through the raw data pointer, so cairo does not draw from stale cached
  // contents.
  cairo_surface_mark_dirty(s.surface);
  return s;
}

using Sprites = std::map<int, Sprite>;

// Cell (column, row) of a sheet drawn at (x, y) in the given zoom, hard pixels.
void PutCell(cairo_t* cr, const Sprite& s, int sx, int sy, int w, int h, double x, double y, double zoom) {
  // Missing pictures leave their place empty rather than failing the sheet.
  if (!s.surface) return;
  cairo_save(cr);
  // The clip keeps neighbouring cells out. The source is offset by (-sx, -sy) in unscaled units,
  // so a 40-wide cell in column 2 (sx 80) at zoom 2 shows sheet pixels 80..119 as 80 device pixels
  // at x.
  cairo_rectangle(cr, x, y, w * zoom, h * zoom);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, s.surface, -sx, -sy);
  // The filter applies to the current source pattern, so it must follow set_source_surface;
  // nearest keeps pixels hard when scaled.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Text(cairo_t* cr, double x, double y, const std::string& s, double size, Rgb c, bool bold = false) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  SetColor(cr, c);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

void Fill(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  SetColor(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void Sky(cairo_t* cr, double x, double y, double w, double h) {
  // The gradient runs from y to y + h, so each box gets the full top-to-bottom sweep of its own.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, SKY_TOP.r, SKY_TOP.g, SKY_TOP.b);
  cairo_pattern_add_color_stop_rgb(p, 1, SKY_LOW.r, SKY_LOW.g, SKY_LOW.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// ---- one sheet block ----

struct Block {
  double w, h;
};

constexpr double LABEL = 32;  // two lines of label above each block

// Width is the 2x sheet, a margin and the game-size copy, at least 360 so the two label lines have
// room; height is the label plus the 2x sheet, the taller copy. Example: 4 columns of 32 give w
// 128, so 256 + 14 + 128 = 398.
Block SheetBlockSize(const EnemySheetLayout& l) {
  const double w = l.cellWidth * l.columns, h = l.cellHeight * l.rows;
  return {std::max(w * ZOOM + MARGIN + w, 360.0), LABEL + h * ZOOM};
}

void DrawSheetBlock(cairo_t* cr, const EnemySheetLayout& l, const Sprite& s, double x, double y) {
  const double w = l.cellWidth * l.columns, h = l.cellHeight * l.rows;
  char head[256];
  std::snprintf(head, sizeof head, "EN %d   %dx%d cells, %d x %d   %s", l.picture, l.cellWidth,
                l.cellHeight, l.columns, l.rows, l.kinds);
  Text(cr, x, y + 12, head, 11, INK, true);
  std::string note;
  // Both fields are C strings; an empty one is left out, and the three-space separator is added
  // only when both are present.
  if (*l.columnsShow) note += std::string("columns: ") + l.columnsShow;
  if (*l.rowsShow) note += std::string(note.empty() ? "" : "   ") + "rows: " + l.rowsShow;
  Text(cr, x, y + 26, note, 10, NOTE);
  const double py = y + LABEL;
  Fill(cr, x, py, w * ZOOM, h * ZOOM, NIGHT);
  // The whole sheet is drawn as one cell from its origin.
  PutCell(cr, s, 0, 0, static_cast<int>(w), static_cast<int>(h), x, py, ZOOM);
  // The cell grid.
  cairo_set_line_width(cr, 1);
  SetColor(cr, RgbHex(0x8890a8), 0.55);
  // The loops run to <= so the closing right and bottom lines are drawn too; the 0.5 offset
  // centres each 1-pixel line on a pixel.
  for (int c = 0; c <= l.columns; ++c) {
    cairo_move_to(cr, x + c * l.cellWidth * ZOOM + 0.5, py);
    cairo_line_to(cr, x + c * l.cellWidth * ZOOM + 0.5, py + h * ZOOM);
  }
  for (int r = 0; r <= l.rows; ++r) {
    cairo_move_to(cr, x, py + r * l.cellHeight * ZOOM + 0.5);
    cairo_line_to(cr, x + w * ZOOM, py + r * l.cellHeight * ZOOM + 0.5);
  }
  cairo_stroke(cr);
  // Game size over the sky.
  const double gx = x + w * ZOOM + MARGIN;
  Sky(cr, gx, py, w, h);
  PutCell(cr, s, 0, 0, static_cast<int>(w), static_cast<int>(h), gx, py, 1);
}

// ---- motion strips: a few frames side by side, as they play ----

struct Frame {
  int column, row;
};
struct Strip {
  const char* title;
  int picture;
  std::vector<Frame> frames;
  // Each frame gets its own lane of this size, and its cell is centred in it.
  double laneWidth, laneHeight;  // game pixels per frame
};

std::vector<Strip> EnemyStrips() {
  std::vector<Strip> strips;
  // Every frame of a strip uses one row; the column list is the play order and may repeat.
  auto cycle = [](const char* title, int picture, std::vector<int> columns, int row, double lw, double lh) {
    Strip s{title, picture, {}, lw, lh};
    for (int c : columns) s.frames.push_back({c, row});
    return s;
  };
  strips.push_back(cycle("floor walker (140) walking left, a frame every fourth game frame", 48, {0, 1, 0, 1, 0, 1}, 1, 60, 52));
  strips.push_back(cycle("ceiling walker (142) walking left", 49, {0, 1, 0, 1, 0, 1}, 1, 60, 52));
  strips.push_back(cycle("hidden turret (121) opening, then firing", 42, {6, 5, 4, 3, 2, 1, 0, 1, 0}, 0, 40, 36));
  strips.push_back(cycle("swooper (110) braking and turning back", 23, {4, 4, 3, 2, 2, 1, 0}, 0, 44, 36));
  strips.push_back(cycle("wall crawler (124) climbing", 3, {0, 1, 2, 3, 0, 1}, 0, 40, 36));
  strips.push_back(cycle("drop walker (147) walking", 18, {0, 1, 2, 3, 0, 1}, 0, 56, 52));
  strips.push_back(cycle("runner (90) out of its hatch, then running left", 5, {2, 2, 0, 1, 0, 1}, 0, 70, 36));
  strips.push_back(cycle("turret (101) tracking the ship from left to right", 12, {0, 1, 2, 3, 4}, 1, 40, 36));
  strips.push_back(cycle("sliding gun (126) unfolding", 2, {0, 1, 2, 3, 4, 5, 6, 7}, 0, 40, 36));
  strips.push_back(cycle("homing missile (79) turning through its headings", 22, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, 30, 28));
  strips.push_back(cycle("dive bat (136) unfolding", 36, {0, 1, 2, 3}, 0, 60, 36));
  strips.push_back(cycle("leaper (102): rising, slowing, at the top", 24, {0, 0, 1, 2, 1, 0}, 1, 52, 52));
  return strips;
}

std::vector<Strip> BossStrips() {
  std::vector<Strip> strips;
  auto cycle = [](const char* title, int picture, std::vector<int> columns, double lw, double lh) {
    Strip s{title, picture, {}, lw, lh};
    for (int c : columns) s.frames.push_back({c, 0});
    return s;
  };
  strips.push_back(cycle("last boss (220) folding to move and opening again", 46, {0, 1, 2, 3, 2, 1, 0}, 132, 132));
  strips.push_back(cycle("satellite (99) forming", 47, {0, 1, 2, 3, 4}, 52, 52));
  strips.push_back(cycle("core (160) opening, charging and firing", 33, {0, 1, 2, 3, 4, 3, 2, 1, 0}, 36, 68));
  strips.push_back(cycle("wreckage (38) thrown at the ship", 6, {0, 2, 3, 4}, 68, 68));
  return strips;
}

// 18 pixels for the title line above the zoomed lanes.
double StripHeight(const Strip& s) { return 18 + s.laneHeight * ZOOM; }

void DrawStrip(cairo_t* cr, const Strip& s, const Sprites& sprites, double x, double y) {
  Text(cr, x, y + 12, s.title, 11, INK, true);
  const EnemySheetLayout* l = EnemyLayoutOf(s.picture);
  const auto it = sprites.find(s.picture);
  // The title is still drawn when the layout or sprite is missing; only the lanes are skipped.
  if (!l || it == sprites.end()) return;
  const double lane = s.laneWidth * ZOOM;
  for (size_t i = 0; i < s.frames.size(); ++i) {
    const Frame& f = s.frames[i];
    // Lanes are 4 device pixels apart, the same spacing WriteEnemyContactSheets uses to size a
    // strip: frames times (lane + 4).
    const double fx = x + i * (lane + 4), fy = y + 18;
    Fill(cr, fx, fy, lane, s.laneHeight * ZOOM, NIGHT);
    // A floor line under the frames, so that steps and bobbing read.
    Fill(cr, fx, fy + s.laneHeight * ZOOM - 2, lane, 2, RgbHex(0x3a4460));
    // Centring is worked in game pixels, then zoomed: a 60-wide lane with a 48-wide cell puts the
    // cell 6 game pixels, 12 device pixels, in. A cell wider than its lane gets a negative offset.
    const double px = fx + (s.laneWidth - l->cellWidth) / 2 * ZOOM;
    const double py = fy + (s.laneHeight - l->cellHeight) / 2 * ZOOM;
    PutCell(cr, it->second, f.column * l->cellWidth, f.row * l->cellHeight, l->cellWidth, l->cellHeight,
            px, py, ZOOM);
    char n[16];
    std::snprintf(n, sizeof n, "%d,%d", f.column, f.row);
    // Each lane is tagged with the column and row it shows.
    Text(cr, fx + 2, fy + 10, n, 8, NOTE);
  }
}

// ---- the bosses put together as the game places their parts ----

struct Part {
  int picture, column, row;
  double x, y;  // game pixels from the assembly's origin
  int width, height;
};
struct Assembly {
  const char* title;
  // Parts are drawn in this order, so later parts cover earlier ones.
  std::vector<Part> parts;  // back to front
};

std::vector<Assembly> BossAssemblies() {
  std::vector<Assembly> list;
  // The arm boss at rest and with its arms open: core, body and ten segments.
  for (int open = 0; open <= 1; ++open) {
    Assembly a{open ? "arm boss (210, 211, 212), arms open" : "arm boss (210, 211, 212) at rest", {}};
    const double cx = 170, cy = 140;
    a.parts.push_back({40, 0, 0, cx + 32, cy - 48, 128, 128});
    // Segments run outermost first so inner ones land on top, with both arms at each segment.
    for (int seg = 4; seg >= 0; --seg)
      for (int arm = 0; arm <= 1; ++arm) {
        const double r1 = open ? (arm == 0 ? -12 : 0) : -6;
        // With r1 = -6, t = -6 * 30 * 3.14 / 360 = -1.57, so sin is -1 and cos about 0: segments
        // step 32 to the left. Open, arm 0 has t = -3.14, stepping upward, and arm 1 has t = 0,
        // stepping downward.
        const double t = r1 * 30 * 3.14 / 360;
        const double x = cx + 32 * seg * std::sin(t), y = cy + (arm == 0 ? -40 : 40) + 32 * seg * std::cos(t);
        // Segments 1 and 3 use row 0 and the rest row 1, alternating the two cells along the arm.
        const int row = (seg == 1 || seg == 3) ? 0 : 1;
        a.parts.push_back({41, arm, row, x, y, 48, 32});
      }
    // The open flag doubles as the column, picking the closed or open cell.
    a.parts.push_back({17, open, 0, cx, cy, 32, 32});
    list.push_back(a);
  }
  {
    Assembly a{"flying boss (201, 202, 203) with a gun on each arm and a bomb", {}};
    const double cx = 150, cy = 40;
    a.parts.push_back({28, 0, 0, 128 - 40, cy - 16, 224, 96});
    a.parts.push_back({11, 0, 0, 64 - 40, cy - 32, 64, 128});
    a.parts.push_back({11, 1, 0, 352 - 40, cy - 32, 64, 128});
    a.parts.push_back({9, 0, 0, cx, cy, 96, 96});
    a.parts.push_back({1, 0, 0, 64 - 40, cy + 70, 32, 32});
    a.parts.push_back({1, 1, 1, 384 - 40, cy + 40, 32, 32});
    a.parts.push_back({18, 1, 0, cx + 36, cy + 110, 48, 48});
    list.push_back(a);
  }
  {
    Assembly a{"walker boss (230, 231, 232) standing", {}};
    const double hx = 100, hy = 20;
    a.parts.push_back({52, 0, 0, hx - 84, hy, 48, 192});
    a.parts.push_back({52, 1, 0, hx + 68, hy, 48, 192});
    a.parts.push_back({51, 0, 0, hx - 36, hy - 16, 104, 140});
    list.push_back(a);
  }
  {
    Assembly a{"hatch (107) over its core (40), shut and open; shield (165) over core 39", {}};
    // Parts at one position come in pairs, so the second of a pair is laid over the first.
    a.parts.push_back({54, 1, 0, 0, 90, 64, 96});
    a.parts.push_back({55, 2, 0, 0, 90, 64, 96});
    a.parts.push_back({54, 2, 0, 80, 90, 64, 96});
    a.parts.push_back({55, 2, 0, 80, 10, 64, 96});
    a.parts.push_back({54, 0, 0, 160, 90, 64, 96});
    a.parts.push_back({55, 0, 0, 160, 90, 64, 96});
    a.parts.push_back({54, 0, 0, 240, 90, 64, 96});
    a.parts.push_back({55, 1, 0, 240 - 60, 10, 64, 96});
    list.push_back(a);
  }
  {
    Assembly a{"extending boss (164): 32, 64 and 100 pixels out, right ends fixed", {}};
    for (int i = 0; i < 3; ++i) {
      const int w = i == 0 ? 32 : i == 1 ? 64 : 100;
      // The right end stays at x 110: widths 32, 64 and 100 start at 78, 46 and 10, one row every
      // 70 pixels.
      a.parts.push_back({43, 0, 0, 110.0 - w, i * 70.0, w, 64});
    }
    list.push_back(a);
  }
  {
    Assembly a{"last boss (220) open, with its crown of satellites", {}};
    const double bx = 110, by = 110;
    a.parts.push_back({46, 0, 0, bx, by, 128, 128});
    for (int i = 0; i < 9; ++i) {
      // Nine satellites spaced evenly at radius 98 around (bx + 40, by + 40), each showing column
      // 4.
      const double ang = i * 2 * M_PI / 9;
      a.parts.push_back({47, 4, 0, bx + 40 + 98 * std::cos(ang), by + 40 + 98 * std::sin(ang), 48, 48});
    }
    list.push_back(a);
  }
  return list;
}

// The parts' extent in game pixels: left, top, right, bottom.
void Extent(const Assembly& a, double* x0, double* y0, double* x1, double* y1) {
  *x0 = *y0 = 1e9;
  *x1 = *y1 = -1e9;
  for (const Part& p : a.parts) {
    *x0 = std::min(*x0, p.x);
    *y0 = std::min(*y0, p.y);
    *x1 = std::max(*x1, p.x + p.width);
    *y1 = std::max(*y1, p.y + p.height);
  }
}

// Adds an 8-game-pixel border on each side, then zooms and adds the 18-pixel title. Example: parts
// spanning 100 game pixels give (100 + 16) * 2 = 232.
Block AssemblySize(const Assembly& a) {
  double x0, y0, x1, y1;
  Extent(a, &x0, &y0, &x1, &y1);
  return {(x1 - x0 + 16) * ZOOM, 18 + (y1 - y0 + 16) * ZOOM};
}

void DrawAssembly(cairo_t* cr, const Assembly& a, const Sprites& sprites, double x, double y) {
  Text(cr, x, y + 12, a.title, 11, INK, true);
  const Block b = AssemblySize(a);
  // The backdrop starts below the title strip, so its height drops those 18 pixels.
  Fill(cr, x, y + 18, b.w, b.h - 18, NIGHT);
  double x0, y0, x1, y1;
  Extent(a, &x0, &y0, &x1, &y1);
  for (const Part& p : a.parts) {
    const auto it = sprites.find(p.picture);
    if (it == sprites.end()) continue;
    // The source offset is column times width and row times height, so a part's width and height
    // double as the cell size on its sheet; with column 0 the extending boss takes the left 32, 64
    // or 100 pixels.
    PutCell(cr, it->second, p.column * p.width, p.row * p.height, p.width, p.height,
            x + (p.x - x0 + 8) * ZOOM, y + 18 + (p.y - y0 + 8) * ZOOM, ZOOM);
  }
}

// ---- shelf layout of a whole contact sheet ----

struct Item {
  Block size;
  // Receives the top-left corner in device pixels chosen by WriteSheet; size is used only for
  // layout.
  std::function<void(cairo_t*, double, double)> draw;
};

bool WriteSheet(const std::string& path, const std::string& title, const std::vector<Item>& items) {
  struct Placed {
    const Item* item;
    double x, y;
  };
  std::vector<Placed> placed;
  // Items go left to right under the title; y starts at 40 to clear the title's baseline at 26.
  double x = MARGIN, y = 40, shelf = 0;
  for (const Item& it : items) {
    // A new shelf starts only when the item would pass the right margin and is not first on its
    // shelf, so an over-wide item takes a shelf of its own and runs past the edge.
    if (x + it.size.w > SHEET_WIDTH - MARGIN && x > MARGIN) {
      x = MARGIN;
      // Shelves are 1.5 margins apart and the next shelf starts below the tallest item of the
      // last.
      y += shelf + MARGIN * 1.5;
      shelf = 0;
    }
    placed.push_back({&it, x, y});
    x += it.size.w + MARGIN * 2;
    shelf = std::max(shelf, it.size.h);
  }
  // The height follows the layout, so the surface is created only after every item has been
  // placed.
  const int height = static_cast<int>(y + shelf + MARGIN);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH, height);
  cairo_t* cr = cairo_create(surface);
  Fill(cr, 0, 0, SHEET_WIDTH, height, PAPER);
  Text(cr, MARGIN, 26, title, 16, INK, true);
  // The callbacks hold references to layouts, sprites, strips and assemblies, which must stay
  // alive through this call.
  for (const Placed& p : placed) p.item->draw(cr, p.x, p.y);
  cairo_destroy(cr);
  const Image image = ImageOfSurface(surface);
  cairo_surface_destroy(surface);
  const std::vector<uint8_t> bytes = EncodePng(image, 3);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // False when the file could not be opened or written.
  return static_cast<bool>(f);
}

}  // namespace

bool WriteEnemyContactSheets(const std::string& gfxDir) {
  Sprites sprites;
  // Every layout entry gets a map slot even when loading fails, so later lookups by picture number
  // find an entry.
  for (const EnemySheetLayout& l : ENEMY_SHEET_LAYOUT) sprites[l.picture] = LoadSprite(gfxDir, l.picture);
  bool ok = true;
  for (int bosses = 0; bosses <= 1; ++bosses) {
    std::vector<Item> items;
    for (const EnemySheetLayout& l : ENEMY_SHEET_LAYOUT) {
      // The boss flag splits the layout entries between the two sheets.
      if (l.boss != (bosses == 1)) continue;
      // The entry already exists, so operator[] inserts nothing here, and map nodes stay put while
      // the lambda holds the reference.
      const Sprite& s = sprites[l.picture];
      items.push_back({SheetBlockSize(l), [&l, &s](cairo_t* cr, double x, double y) { DrawSheetBlock(cr, l, s, x, y); }});
    }
    // Static so the strips outlive the lambdas that capture them by reference; built once, on the
    // first call.
    static std::vector<Strip> strips[2] = {EnemyStrips(), BossStrips()};
    for (const Strip& st : strips[bosses]) {
      const double w = st.frames.size() * (st.laneWidth * ZOOM + 4);
      items.push_back({{w, StripHeight(st)}, [&st, &sprites](cairo_t* cr, double x, double y) { DrawStrip(cr, st, sprites, x, y); }});
    }
    // Also static for the same reason; the assemblies are added only on the boss pass.
    static std::vector<Assembly> assemblies = BossAssemblies();
    if (bosses)
      for (const Assembly& a : assemblies)
        items.push_back({AssemblySize(a), [&a, &sprites](cairo_t* cr, double x, double y) { DrawAssembly(cr, a, sprites, x, y); }});
    const std::string path = gfxDir + (bosses ? "/contact-bosses.png" : "/contact-enemies.png");
    const std::string title = bosses ? "ORVANTE ZURAR - boss pictures (EN), 2x with cell grids, game size over the sky"
                                     : "ORVANTE ZURAR - enemy pictures (EN), 2x with cell grids, game size over the sky";
    // WriteSheet runs first, so the second sheet is still written when the first failed.
    ok = WriteSheet(path, title, items) && ok;
  }
  // Destroyed only after both passes, since the same surfaces serve both sheets.
  for (auto& [index, s] : sprites)
    if (s.surface) cairo_surface_destroy(s.surface);
  return ok;
}
