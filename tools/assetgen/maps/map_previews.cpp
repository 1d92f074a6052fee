// The map previews (assetgen --preview DIR): each leg's whole route at half size with its route
// plates and what its placement lists put there, screens at the checkpoints and turns, and the
// back layer's areas. Nothing here goes into the game's data.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "map_common.h"
#include "pictures/pairs.h"
#include "render/sheet_table.h"

namespace {

using namespace mapgen;

constexpr int T = 32;

struct Sheets {
  Image front[6], mask[6];  // stage sheets 1..5
  Image back;
};

Sheets DrawSheets() {
  Sheets s;
  for (const SheetPicture& p : SHEET_PICTURES) {
    if (p.array == SHEET_HAIP) {
      Canvas canvas(p.width, p.height);
      DrawStageTiles(canvas, p.index);
      canvas.ClearRect(0, 0, T, T);
      DerivePair(canvas, KEY_WHITE, &s.front[p.index], &s.mask[p.index]);
    }
    if (p.array == SHEET_HAI && p.index == 0) {
      Canvas canvas(p.width, p.height);
      DrawBackTiles(canvas);
      s.back = Flatten(canvas, {0, 0, 0});
    }
  }
  return s;
}

// Copies tile t of a sheet of 32x32 tiles (ten per column) to (x, y) of the picture at the given
// scale (1 or 2 = half); with a mask, only where the mask is white.
void PutTile(Image* out, int x, int y, const Image& sheet, const Image* mask, int t, int shrink) {
  const int sx = (t / 10) * T, sy = (t % 10) * T;
  if (sx + T > sheet.width || sy + T > sheet.height) return;
  for (int j = 0; j < T / shrink; ++j)
    for (int i = 0; i < T / shrink; ++i) {
      const int px = x + i, py = y + j;
      if (px < 0 || py < 0 || px >= out->width || py >= out->height) continue;
      const int u = sx + i * shrink, v = sy + j * shrink;
      if (mask && mask->At(u, v)[0] < 128) continue;
      const uint8_t* src = sheet.At(u, v);
      uint8_t* dst = out->At(px, py);
      dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
    }
}

void Line(Image* out, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
  for (int y = std::max(0, y0); y <= std::min(out->height - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(out->width - 1, x1); ++x) {
      uint8_t* p = out->At(x, y);
      p[0] = r, p[1] = g, p[2] = b;
    }
}

// A 3x5 pixel digit, scaled, at (x, y).
void Digit(Image* out, int x, int y, int scale, int d, uint8_t r, uint8_t g, uint8_t b) {
  static constexpr uint16_t GLYPHS[10] = {0x7b6f, 0x2c97, 0x73e7, 0x73cf, 0x5bc9,
                                          0x79cf, 0x79ef, 0x7249, 0x7bef, 0x7bcf};
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 3; ++i)
      if (GLYPHS[d % 10] & (0x4000 >> (j * 3 + i)))
        Line(out, x + i * scale, y + j * scale, x + (i + 1) * scale - 1, y + (j + 1) * scale - 1, r, g, b);
}

// A route plate over two cells of `cell` pixels: the number in yellow on a dark panel.
void DrawPlate(Image* out, int x, int y, int cell, int number) {
  Line(out, x, y, x + 2 * cell - 1, y + cell - 1, 20, 16, 8);
  const int scale = std::max(1, cell / 8);
  for (int k = 0; k < 2; ++k)
    Digit(out, x + k * cell + (cell - 3 * scale) / 2, y + (cell - 5 * scale) / 2, scale,
          k == 0 ? number / 10 % 10 : number % 10, 255, 208, 64);
}

// A map cell as the previews show it: tiles as tiles, a panel as its socket, enemies and boss
// parts as red and blue frames, rock strips as brown ones, with the cell's value.
void PutCell(Image* out, int x, int y, const Sheets& sheets, int sheet, int t, int shrink) {
  const int cell = T / shrink;
  if (t < 100) {
    PutTile(out, x, y, sheets.front[sheet], &sheets.mask[sheet], t, shrink);
    return;
  }
  if (t >= 190 && t <= 199) {
    const int socket = StageSheetLayoutOf(sheet).socket[t - 190];
    PutTile(out, x, y, sheets.front[sheet], &sheets.mask[sheet], std::max(socket, 0), shrink);
    return;
  }
  const bool boss = t == 106 || t == 107 || t == 160 || t == 161 || t == 164 || t == 165 || t == 174 || t == 177;
  const uint8_t r = t >= 179 ? 160 : boss ? 60 : 230, g = t >= 179 ? 110 : boss ? 120 : 40, b = t >= 179 ? 50 : boss ? 255 : 60;
  Line(out, x, y, x + cell - 1, y, r, g, b);
  Line(out, x, y + cell - 1, x + cell - 1, y + cell - 1, r, g, b);
  Line(out, x, y, x, y + cell - 1, r, g, b);
  Line(out, x + cell - 1, y, x + cell - 1, y + cell - 1, r, g, b);
  const int scale = std::max(1, cell / 16);
  for (int k = 0; k < 3; ++k)
    Digit(out, x + 2 + k * 4 * scale, y + 2, scale, k == 0 ? t / 100 : k == 1 ? t / 10 % 10 : t % 10, r, g, b);
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
  const std::vector<uint8_t> bytes = EncodePng(image, 3);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

// A screen: the 15x15 cells a window shows (view offset 32), the front tiles over the back.
struct Screen {
  const char* name;
  MapId map;
  int sheet;
  int column, row;          // front window
  int backColumn, backRow;  // back window; backRow < -100: no back layer (stars)
};

// clang-format off
constexpr Screen SCREENS[] = {
  {"s2_0_start", ST2, 2, -1, -1, -1, 74},      {"s2_1", ST2, 2, 92, -1, 10, 74},
  {"s2_2", ST2, 2, 186, -1, 20, 74},           {"s2_3", ST2, 2, 69, 29, 5, 74},
  {"s2_jump", ST2, 2, 90, 29, 8, 74},          {"s2_drop", ST2, 2, 149, 53, 8, 74},
  {"s2_left", ST2, 2, 120, 59, 8, 74},         {"s2_4", ST2, 2, 76, 60, 8, 74},
  {"s2_boss", ST2, 2, 59, 59, 8, 74},
  {"s3_0_start", ST3, 3, -1, 209, 89, 14},     {"s3_1", ST3, 3, -1, 109, 89, 9},
  {"s3_2", ST3, 3, -1, 16, 89, 8},             {"s3_jump", ST3, 3, 14, 225, 89, 7},
  {"s3_3", ST3, 3, 14, 147, 89, 6},            {"s3_4", ST3, 3, 14, 53, 89, 3},
  {"s3_loop", ST3, 3, 14, 15, 89, 1},
  {"s4_0_start", ST4, 4, -1, -1, -1, 59},      {"s4_1", ST4, 4, 99, -1, 99, 59},
  {"s4_2", ST4, 4, 192, -1, 192, 59},          {"s4_jump", ST4, 4, -2, 36, -2, 89},
  {"s4_step", ST4, 4, 16, 33, 16, 89},         {"s4_3", ST4, 4, 76, 36, 76, 89},
  {"s4_drop", ST4, 4, 153, 42, 153, 89},       {"s4_4", ST4, 4, 170, 29, 170, 89},
  {"s4_boss", ST4, 4, 190, 29, 190, 89},
  {"s5_0_start", ST1, 5, -1, 89, -1, 104},     {"s5_1", ST1, 5, 99, 89, 49, 104},
  {"s5_2", ST1, 5, 192, 89, 95, 104},          {"s5_turn", ST1, 5, -1, 88, 104, 104},
  {"s5_down", ST1, 5, -1, 120, 104, 136},      {"s5_3", ST1, 5, 15, 149, 104, 165},
  {"s5_4", ST1, 5, 109, 149, 104, 165},        {"s5_boss", ST1, 5, 127, 149, 104, 165},
  {"s5_after", ST1, 5, 149, 149, 104, 165},
  {"s7_0_start", STX, 4, -1, -1, -1, 44},      {"s7_halt", STX, 4, 104, -1, 55, 44},
  {"s7_room", STX, 4, 209, -1, 160, 44},       {"s7_climb", STX, 5, -1, 200, 160, 30},
  {"s7_loop", STX, 5, -1, 60, 160, 20},        {"s7_top", STX, 5, -1, 14, 160, -11},
  {"s7_station", STX, 1, -1, 29, 0, -200},     {"s7_4", STX, 1, 177, 29, 0, -200},
  {"s7_end", STX, 1, 224, 29, 0, -200},
};
// clang-format on

Image DrawScreen(const Screen& s, const std::vector<uint8_t>& front,
                 const std::vector<uint8_t>& back, const Sheets& sheets) {
  Image out(15 * T, 15 * T);
  for (int j = 0; j < 15; ++j)
    for (int i = 0; i < 15; ++i) {
      if (s.backRow > -100)
        PutTile(&out, i * T, j * T, sheets.back, nullptr,
                back[Index(s.backColumn + 1 + i, s.backRow + 1 + j)], 1);
      const int t = front[Index(s.column + 1 + i, s.row + 1 + j)];
      if (t < 100 || t >= 190) PutCell(&out, i * T, j * T, sheets, s.sheet, t, 1);
    }
  return out;
}

// A ship lost in a persona survey: the stage, the front map's cell under the ship, the persona.
struct LossMark {
  int stage, column, row;
  std::string persona;
};

// The losses of a survey table (orvante --survey): a line per stage, section and persona, each
// with its losses' map cells.
std::vector<LossMark> ReadSurveyLosses(const std::string& path) {
  std::vector<LossMark> marks;
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "assetgen: cannot read the survey %s\n", path.c_str());
    return marks;
  }
  static const std::regex row(R"re("stage": (\d+), "section": \d+, "persona": "(\w+)")re");
  static const std::regex cell(R"re("column": (\d+), "row": (\d+))re");
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    const int stage = std::stoi(m[1]);
    const std::string persona = m[2];
    for (auto it = std::sregex_iterator(line.begin(), line.end(), cell); it != std::sregex_iterator(); ++it)
      marks.push_back({stage, std::stoi((*it)[1]), std::stoi((*it)[2]), persona});
  }
  return marks;
}

// A cross over a cell of a strip, in the persona's colour, its arms to the cell's corners.
void DrawLossMark(Image* out, int x, int y, int cell, const std::string& persona) {
  const uint8_t r = persona == "novice" ? 255 : persona == "average" ? 255 : 40;
  const uint8_t g = persona == "novice" ? 60 : persona == "average" ? 200 : 230;
  const uint8_t b = persona == "novice" ? 200 : persona == "average" ? 40 : 255;
  for (int i = 0; i < cell; ++i)
    for (int w = 0; w < 2; ++w) {
      Line(out, x + i, y + i + w, x + i, y + i + w, r, g, b);
      Line(out, x + cell - 1 - i, y + i + w, x + cell - 1 - i, y + i + w, r, g, b);
    }
}

// A leg's whole route at half size, cut into strips of 64 cells along its axis: the front tiles
// over a dark ground, the visible edges of the window centred at each cell in red, a tick every
// 16 cells. Every cell is drawn with the leg's sheet, also the few a tie fills from another leg.
Image DrawLegStrip(const Leg& leg, const std::vector<uint8_t>& front, const Sheets& sheets,
                   const std::vector<RoutePlate>& plates, const std::vector<LossMark>& losses) {
  const LegFrame f(leg);
  constexpr int H = 16;  // pixels per cell at half size
  constexpr int PER_STRIP = 64;
  const int a0 = static_cast<int>(std::floor(f.aMin)),
            a1 = static_cast<int>(std::ceil(f.aMax)) + 16;
  double bLo = 1e9, bHi = -1e9;
  for (int a = a0; a <= a1 - 16; ++a)
    bLo = std::min(bLo, f.WindowB(a)), bHi = std::max(bHi, f.WindowB(a));
  const int b0 = static_cast<int>(std::floor(bLo)) - leg.bob,
            b1 = static_cast<int>(std::ceil(bHi)) + 16 + leg.bob;
  const int strips = (a1 - a0 + PER_STRIP) / PER_STRIP;
  const int across = b1 - b0 + 1;
  const int gap = 6;
  Image out;
  if (leg.axis == ACROSS)
    out = Image(PER_STRIP * H, strips * (across * H + gap));
  else
    out = Image(strips * (across * H + gap), PER_STRIP * H);
  Line(&out, 0, 0, out.width - 1, out.height - 1, 24, 28, 40);
  for (int a = a0; a <= a1; ++a) {
    const int s = (a - a0) / PER_STRIP, along = (a - a0) % PER_STRIP;
    for (int b = b0; b <= b1; ++b) {
      const int c = f.Column(a, b), r = f.Row(a, b);
      const int x = leg.axis == ACROSS ? along * H : s * (across * H + gap) + (b - b0) * H;
      const int y = leg.axis == ACROSS ? s * (across * H + gap) + (b - b0) * H : along * H;
      PutCell(&out, x, y, sheets, leg.sheet, front[Index(c, r)], 2);
    }
    // The visible edge of the window centred here, and a tick at every 16th cell.
    const double w = f.CentreB(a);
    for (int edge : {static_cast<int>(std::floor(w)) + 1, static_cast<int>(std::floor(w)) + 16}) {
      const int off = (edge - b0) * H;
      if (leg.axis == ACROSS)
        Line(&out, along * H, s * (across * H + gap) + off, along * H + H - 1,
             s * (across * H + gap) + off, 220, 40, 40);
      else
        Line(&out, s * (across * H + gap) + off, along * H, s * (across * H + gap) + off,
             along * H + H - 1, 220, 40, 40);
    }
    // Coordinates: the cell number along the leg every fourth cell, across it every other cell
    // at the start of each strip (map rows or columns as the map names them, 0..255).
    auto number = [&](int x, int y, int n) {
      n &= 255;
      for (int k = 0, d = 100; d > 0; d /= 10, ++k) Digit(&out, x + k * 4, y, 1, n / d % 10, 140, 230, 255);
    };
    const int stripBase = s * (across * H + gap);
    if ((a & 3) == 0)
      leg.axis == ACROSS ? number(along * H + 2, stripBase + 1, a) : number(stripBase + 1, along * H + 2, a);
    if (along == 0)
      for (int b = b0; b <= b1; b += 2)
        leg.axis == ACROSS ? number(2, stripBase + (b - b0) * H + 5, b) : number(stripBase + (b - b0) * H + 2, 9, b);
    if ((a & 15) == 0) {
      if (leg.axis == ACROSS)
        Line(&out, along * H, s * (across * H + gap), along * H,
             s * (across * H + gap) + across * H - 1, 250, 250, 90);
      else
        Line(&out, s * (across * H + gap), along * H, s * (across * H + gap) + across * H - 1,
             along * H, 250, 250, 90);
    }
  }
  for (const RoutePlate& p : plates) {
    if (p.map != leg.map) continue;
    for (int a = a0; a <= a1; ++a)
      for (int b = b0; b <= b1; ++b) {
        if (Index(f.Column(a, b), f.Row(a, b)) != Index(p.column, p.row)) continue;
        const int s = (a - a0) / PER_STRIP, along = (a - a0) % PER_STRIP;
        const int x = leg.axis == ACROSS ? along * H : s * (across * H + gap) + (b - b0) * H;
        const int y = leg.axis == ACROSS ? s * (across * H + gap) + (b - b0) * H : along * H;
        DrawPlate(&out, x, y, H, p.number);
      }
  }
  // Ships lost along this leg in a survey (the leg's name begins with its stage's number).
  for (const LossMark& l : losses) {
    if (leg.name[0] != '0' + l.stage) continue;
    for (int a = a0; a <= a1; ++a)
      for (int b = b0; b <= b1; ++b) {
        if (Index(f.Column(a, b), f.Row(a, b)) != Index(l.column, l.row)) continue;
        const int s = (a - a0) / PER_STRIP, along = (a - a0) % PER_STRIP;
        const int x = leg.axis == ACROSS ? along * H : s * (across * H + gap) + (b - b0) * H;
        const int y = leg.axis == ACROSS ? s * (across * H + gap) + (b - b0) * H : along * H;
        DrawLossMark(&out, x, y, H, l.persona);
      }
  }
  return out;
}

// The back map's routes at half size: each area as painted.
Image DrawBackArea(const BackArea& a, const std::vector<uint8_t>& back, const Sheets& sheets) {
  Image out(a.width * 16, a.height * 16);
  for (int j = 0; j < a.height; ++j)
    for (int i = 0; i < a.width; ++i)
      PutTile(&out, i * 16, j * 16, sheets.back, nullptr, back[Index(a.column + i, a.row + j)], 2);
  for (const RoutePlate& p : BackPlates())
    if (((p.column - a.column) & 255) < a.width && ((p.row - a.row) & 255) < a.height)
      DrawPlate(&out, ((p.column - a.column) & 255) * 16, ((p.row - a.row) & 255) * 16, 16, p.number);
  return out;
}

}  // namespace

bool WriteMapPreviews(const std::string& dir, const std::string& surveyPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (const std::string& p : ReadMapTexts().problems) Problems().push_back(p);
  std::vector<RoutePlate> plates;
  std::vector<std::vector<uint8_t>> front;
  for (int m = 0; m < FRONT_MAP_COUNT; ++m) front.push_back(BuildFrontMap(static_cast<MapId>(m), &plates));
  const std::vector<uint8_t> back = BuildBackMap();
  for (const std::string& p : Problems()) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
  const Sheets sheets = DrawSheets();
  const std::vector<LossMark> losses = surveyPath.empty() ? std::vector<LossMark>() : ReadSurveyLosses(surveyPath);
  bool ok = true;
  auto write = [&](const std::string& name, const Image& image) {
    if (!WritePng(fs::path(dir) / (name + ".png"), image)) ok = false;
  };
  for (const Leg& leg : Legs())
    write(std::string("leg_") + leg.name, DrawLegStrip(leg, front[leg.map], sheets, plates, losses));
  for (const Screen& s : SCREENS) write(s.name, DrawScreen(s, front[s.map], back, sheets));
  for (const BackArea& a : BackAreas()) write(std::string("back_") + a.name, DrawBackArea(a, back, sheets));
  if (!ok) std::fprintf(stderr, "assetgen: cannot write the previews into %s\n", dir.c_str());
  return ok && Problems().empty();
}
