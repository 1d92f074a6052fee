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
#include "contacts.h"
#include "pictures/families.h"
#include "render/sheet_table.h"
#include "story/scene_catalogue.h"

namespace fs = std::filesystem;

namespace {

using contact_board::Board;
using contact_board::LoadImage;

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

// ---- the portrait routine and the scene pictures, by the game's own tables ----

// A face code as the portrait routine draws it onto the canvas at x0.
void DrawFace(Image* canvas, const Gallery& g, int face, int x0) {
  const int base = PortraitBase(face);
  if (base < 1) return;
  Copy(canvas, x0, 0, g.Get(SHEET_VISU, base), 0, 0, PORTRAIT_W, PORTRAIT_H);
  if (const PortraitDetail* d = PortraitDetailOf(face))
    Copy(canvas, x0 + d->x, d->y, g.Get(SHEET_VISU, face), 0, 0, d->width, d->height);
}

// The scene picture numbers with a background, and the full figure's two.
std::vector<int> PictureNumbers() {
  std::vector<int> numbers;
  for (const SceneBackground& b : SCENE_BACKGROUNDS)
    for (int n = b.first; n <= b.last; ++n) numbers.push_back(n);
  numbers.push_back(FULL_FIGURE_PICTURE);
  numbers.push_back(SMILING_FIGURE_PICTURE);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool IsFigure(int n) { return n == FULL_FIGURE_PICTURE || n == SMILING_FIGURE_PICTURE; }

// The panel a scene picture shows: the background on the 480x288 surface, the details on it, the
// panel's top-left 416x224. The full figure is laid straight on the cleared panel canvas, the
// smiling face cell over it.
Image ComposeScene(const Gallery& g, int n) {
  Image canvas(480, 288);
  if (IsFigure(n)) {
    const PictureRect& f = FULL_FIGURE;
    const PictureRect& face = FIGURE_FACE;
    Copy(&canvas, f.x, f.y, g.Get(SHEET_VISU, 1), 0, 0, f.w, f.h);
    if (n == SMILING_FIGURE_PICTURE)
      Copy(&canvas, face.x, face.y, g.Get(SHEET_VISU, 2), FIGURE_SMILING_CELL * face.w, 0, face.w, face.h);
  } else if (const SceneBackground* b = SceneBackgroundOf(n)) {
    Copy(&canvas, 0, 0, g.Get(SHEET_VIS, b->vis), 0, 0, SCENE_PANEL_W, SCENE_PANEL_H);
    for (const SceneDetail& d : SCENE_DETAILS)
      if (n >= d.first && n <= d.last) Copy(&canvas, d.x, d.y, g.Get(SHEET_VISU, d.visu), 0, 0, d.width, d.height);
    if (n == SCENE_CUT.picture) Fill(&canvas, SCENE_CUT.x0, SCENE_CUT.y0, SCENE_CUT.x1, SCENE_CUT.y1);
  }
  Image panel(SCENE_PANEL_W, SCENE_PANEL_H);
  Copy(&panel, 0, 0, canvas, 0, 0, SCENE_PANEL_W, SCENE_PANEL_H);
  return panel;
}

// The contact label of a scene picture: its number, background and details.
std::string SceneLabel(int n) {
  std::string label = "D" + std::string(n < 10 ? "0" : "") + std::to_string(n);
  if (IsFigure(n)) {
    label += ": the full figure";
    if (n == SMILING_FIGURE_PICTURE) label += " + 2";
    return label;
  }
  label += ": VIS " + std::to_string(SceneBackgroundOf(n)->vis);
  for (const SceneDetail& d : SCENE_DETAILS)
    if (n >= d.first && n <= d.last) label += " + " + std::to_string(d.visu);
  return label;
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
  for (int n : PictureNumbers()) b.AddImage(SceneLabel(n), ComposeScene(g, n), 1);
  b.Heading("Portraits as the portrait routine assembles them (face codes; a detail laid over its base)");
  for (int face : {3, 23, 4, 31, 5, 35, 6, 7, 8, 9, 10, 27, 11, 12, 13, 14, 15}) {
    Image canvas(PORTRAIT_W, PORTRAIT_H);
    DrawFace(&canvas, g, face, 0);
    b.AddImage("F" + std::to_string(face) + " " + VisuShows(face), canvas, 1);
  }
  b.Heading("Conversations: two portraits over a scene picture, as the F code lays them");
  const int talks[][3] = {{1, 3, 4}, {5, 5, 3}, {31, 10, 23}, {56, 14, 31}, {60, 11, 15}};
  for (const auto& t : talks) {
    Image canvas = ComposeScene(g, t[0]);
    DrawFace(&canvas, g, t[1], 0);
    DrawFace(&canvas, g, t[2], PORTRAIT_RIGHT_X);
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
