// The contact sheet of the story art (contact-scenes.png): every scene background and every
// illustration as written, then what a player sees: each portrait face code put together the way
// the portrait routine does it, each scene picture number put together the way the scene pictures
// are (background and details at their places), and a few conversations with two portraits over
// a scene.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "contact_board.h"
#include "families.h"
#include "render/sheet_table.h"

namespace fs = std::filesystem;

namespace {

using contact_board::Board;
using contact_board::LoadImage;

constexpr int PANEL_W = 416, PANEL_H = 224;

// ---- pictures ----

struct Gallery {
  fs::path gfx;
  Image Get(SheetArray array, int index) const {
    Image img;
    LoadImage(gfx / SheetFileName(array, index), &img);
    return img;
  }
};

// A copy of (sx, sy, w, h) of src to (x, y) of dst, clipped to both, as the game's copies are.
void Copy(Image* dst, int x, int y, const Image& src, int sx, int sy, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int tx = x + i, ty = y + j, px = sx + i, py = sy + j;
      if (tx < 0 || ty < 0 || tx >= dst->width || ty >= dst->height) continue;
      if (px < 0 || py < 0 || px >= src.width || py >= src.height) continue;
      std::copy_n(src.At(px, py), 3, dst->At(tx, ty));
    }
}

void Fill(Image* dst, int x0, int y0, int x1, int y1) {
  for (int y = std::max(y0, 0); y <= std::min(y1, dst->height - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, dst->width - 1); ++x) std::fill_n(dst->At(x, y), 3, 0);
}

// ---- the portrait routine's table: base picture and detail position per face code ----

struct PortraitDetail {
  int face, base, x, y, w, h;
};
constexpr PortraitDetail PORTRAIT_DETAILS[] = {
    {23, 3, 40, 25, 75, 75}, {27, 10, 60, 40, 75, 60}, {31, 4, 45, 45, 90, 65}, {35, 5, 60, 65, 80, 70}};

// A face code as the portrait routine draws it onto the canvas at x0.
void DrawFace(Image* canvas, const Gallery& g, int face, int x0) {
  int base = face;
  const PortraitDetail* detail = nullptr;
  for (const PortraitDetail& d : PORTRAIT_DETAILS)
    if (d.face == face) base = d.base, detail = &d;
  if (base < 1) return;
  Copy(canvas, x0, 0, g.Get(SHEET_VISU, base), 0, 0, 200, 224);
  if (detail) Copy(canvas, x0 + detail->x, detail->y, g.Get(SHEET_VISU, face), 0, 0, detail->w, detail->h);
}

// ---- the scene picture catalogue ----

struct Laid {
  int visu, w, h, x, y;
};
struct ScenePicture {
  int n, vis;  // vis 0: the scene picture surface is left as it was
  std::vector<Laid> details;
  bool blackout = false;  // 41: the middle of the comm screen cut
  bool figure = false;    // 90, 91: the full figure on the panel canvas
};

std::vector<ScenePicture> Catalogue() {
  std::vector<ScenePicture> c;
  const int screen[10] = {0, 20, 21, 22, 22, 0, 0, 34, 0, 0};
  for (int n = 1; n <= 9; ++n) {
    ScenePicture p{n, 1, {}};
    if (screen[n]) p.details.push_back({screen[n], 330, 85, 40, 0});
    p.details.push_back({26, 100, 84, 20, 140});
    if (n == 4) p.details.push_back({29, 70, 60, 165, 0});
    if (n == 5) p.details.push_back({33, 70, 80, 175, 0});
    c.push_back(p);
  }
  c.push_back({11, 4, {}});
  c.push_back({12, 6, {}});
  c.push_back({27, 11, {}});
  c.push_back({30, 7, {}});
  c.push_back({31, 7, {{30, 145, 174, 260, 50}}});
  c.push_back({35, 3, {{24, 95, 95, 115, 80}}});
  c.push_back({36, 3, {}});
  c.push_back({37, 3, {{32, 95, 95, 115, 80}}});
  c.push_back({40, 10, {}});
  c.push_back({41, 10, {}, true});
  const int plain[][2] = {{43, 19}, {44, 20}, {45, 2}, {47, 9}, {50, 5}, {51, 15}, {52, 16}, {53, 17}, {54, 18},
                          {58, 21}, {59, 22}, {60, 14}, {61, 13}, {62, 12}};
  for (const auto& p : plain) c.push_back({p[0], p[1], {}});
  c.push_back({55, 8, {}});
  c.push_back({56, 8, {{25, 75, 65, 235, 65}}});
  c.push_back({57, 8, {{28, 75, 65, 235, 65}}});
  c.push_back({90, 0, {}, false, true});
  c.push_back({91, 0, {{2, 80, 75, 200, 60}}, false, true});
  std::sort(c.begin(), c.end(), [](const ScenePicture& a, const ScenePicture& b) { return a.n < b.n; });
  return c;
}

// The panel a scene picture shows: the background on the 480x288 surface, the details on it, the
// panel's top-left 416x224. The full figure is laid straight on the cleared panel canvas, its
// face cell (80,0) over it.
Image ComposeScene(const Gallery& g, const ScenePicture& p) {
  Image canvas(480, 288);
  if (p.figure) {
    Copy(&canvas, 120, 10, g.Get(SHEET_VISU, 1), 0, 0, 245, 400);
    for (const Laid& d : p.details) Copy(&canvas, d.x, d.y, g.Get(SHEET_VISU, d.visu), 80, 0, d.w, d.h);
  } else {
    Copy(&canvas, 0, 0, g.Get(SHEET_VIS, p.vis), 0, 0, PANEL_W, PANEL_H);
    for (const Laid& d : p.details) Copy(&canvas, d.x, d.y, g.Get(SHEET_VISU, d.visu), 0, 0, d.w, d.h);
    if (p.blackout) Fill(&canvas, 185, 80, 250, 125);
  }
  Image panel(PANEL_W, PANEL_H);
  Copy(&panel, 0, 0, canvas, 0, 0, PANEL_W, PANEL_H);
  return panel;
}

// ---- what each picture shows ----

constexpr const char* VIS_SHOWS[23] = {
    "",
    "the Hallerin's bridge",
    "the coast at dawn, ORVANTE on the catapult",
    "the hangar deck",
    "open sea, the carrier's bow",
    "Port Sable burning",
    "the bore in the cliffs, night",
    "ZURAR's chamber",
    "the harbour through the carrier's window",
    "the fortress over the vaults, searchlights",
    "a comm screen: static, a face",
    "the living interior",
    "the Earth at dawn, the seed-ship's wreck",
    "ORVANTE falling home",
    "the deck at sunset, the crew waiting",
    "the booster through the clouds",
    "orbit: the curve of the Earth",
    "the seed-ship in orbit",
    "the dark moon, its red wound",
    "the briefing room's map table",
    "the sea floor: the fallen seed",
    "the deck at night, Ilse at the rail",
    "the seed-ship's gate",
};

std::string VisuShows(int index) {
  switch (index) {
    case 1: return "Ilse, full figure";
    case 2: return "her face cells: serious, smiling";
    case 3: return "Ilse";
    case 4: return "Maas";
    case 5: return "NIVE";
    case 6: return "Okonjo";
    case 7: return "Brann";
    case 8: return "Lune";
    case 9: return "the Warden";
    case 10: return "the Speaker";
    case 11: return "Ilse, helmet off";
    case 12: return "Maas, injured";
    case 13: return "ZURAR";
    case 14: return "Renn";
    case 15: return "Brann, wounded";
    case 20: return "screen: sea chart";
    case 21: return "screen: Port Sable";
    case 22: return "screen: the shaft";
    case 23: return "Ilse shouting";
    case 24: return "a guarder";
    case 25: return "craft surfacing";
    case 26: return "Lune at her console";
    case 27: return "the mask cracked";
    case 28: return "explosion on the water";
    case 29: return "alert panel";
    case 30: return "the Speaker standing";
    case 31: return "Maas's order";
    case 32: return "the guarder, core red";
    case 33: return "ORVANTE hologram";
    case 34: return "screen: the seed-ship";
    case 35: return "NIVE called";
    case 36: return "NIVE, eyes closed";
    default: return "";
  }
}

std::vector<uint8_t> ScenesSheet(const fs::path& gfx) {
  const Gallery g{gfx};
  Board b;
  b.Heading("Scene pictures as the game composes them: background and details at their places (the panel, 416x224)");
  for (const ScenePicture& p : Catalogue()) {
    std::string label = "D" + std::string(p.n < 10 ? "0" : "") + std::to_string(p.n);
    label += p.figure ? ": the full figure" : ": VIS " + std::to_string(p.vis);
    for (const Laid& d : p.details) label += " + " + std::to_string(d.visu);
    b.AddImage(label, ComposeScene(g, p), 1);
  }
  b.Heading("Portraits as the portrait routine assembles them (face codes; a detail laid over its base)");
  for (int face : {3, 23, 4, 31, 5, 35, 6, 7, 8, 9, 10, 27, 11, 12, 13, 14, 15}) {
    Image canvas(200, 224);
    DrawFace(&canvas, g, face, 0);
    b.AddImage("F" + std::to_string(face) + " " + VisuShows(face), canvas, 1);
  }
  b.Heading("Conversations: two portraits over a scene picture, as the F code lays them");
  const int talks[][3] = {{1, 3, 4}, {5, 5, 3}, {31, 10, 23}, {56, 14, 31}, {60, 11, 15}};
  for (const auto& t : talks) {
    ScenePicture scene;
    for (const ScenePicture& p : Catalogue())
      if (p.n == t[0]) scene = p;
    Image canvas = ComposeScene(g, scene);
    DrawFace(&canvas, g, t[1], 0);
    DrawFace(&canvas, g, t[2], 216);
    b.AddImage("D" + std::to_string(t[0]) + " F" + std::to_string(t[1]) + " / F" + std::to_string(t[2]), canvas, 1);
  }
  b.Heading("VIS 1..22: the scene backgrounds");
  for (int i = 1; i <= 22; ++i) b.AddImage("VIS " + std::to_string(i) + ": " + VIS_SHOWS[i], g.Get(SHEET_VIS, i), 1);
  b.Heading("VISU: illustrations, portraits, details and inserts (small ones at 2x)");
  for (const SheetPicture& p : SHEET_PICTURES) {
    if (p.array != SHEET_VISU) continue;
    const int scale = p.width <= 100 && p.height <= 100 ? 2 : 1;
    b.AddImage("VISU " + std::to_string(p.index) + " " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                   " " + VisuShows(p.index),
               g.Get(SHEET_VISU, p.index), scale);
  }
  return b.Render();
}

}  // namespace

bool WriteSceneContactSheet(const std::string& dataDir) {
  const fs::path gfx = fs::path(dataDir) / "gfx";
  const std::vector<uint8_t> png = ScenesSheet(gfx);
  std::ofstream f(gfx / "contact-scenes.png", std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(f);
}
