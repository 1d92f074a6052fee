// The working surfaces and the sprite sheets: their sizes, backgrounds and the loading of every
// picture of the inventory at start-up.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

#include "host/host.h"
#include "render/render.h"

Surface* SheetSurface(SheetArray array, int index) {
  if (array >= SHEET_ARRAY_COUNT || index < 0 || index >= SHEET_SLOTS[array]) return nullptr;
  switch (array) {
    case SHEET_TOKU: return &TOKU[index];
    case SHEET_TOKUM: return &TOKUM[index];
    case SHEET_EN: return &EN[index];
    case SHEET_ENM: return &ENM[index];
    case SHEET_PL: return &PL;
    case SHEET_PLM: return &PLM;
    case SHEET_OPTPL: return &OPTPL[index];
    case SHEET_OPTPLM: return &OPTPLM[index];
    case SHEET_HAIP: return &HAIP[index];
    case SHEET_HAIPM: return &HAIPM[index];
    case SHEET_VISU: return &VISU[index];
    case SHEET_VIS: return &VIS[index];
    case SHEET_HAI: return &HAI[index];
    case SHEET_MOJI: return &MOJI[index];
    case SHEET_MOJIM: return &MOJIM[index];
    case SHEET_MESWI: return &MESWI;
    case SHEET_ARRAY_COUNT: break;
  }
  return nullptr;
}

void SizeWorkingSurfaces() {
  for (int i = 0; i < 4; ++i) {
    MASTER[i].background = (i == 2) ? WHITE : BLACK;
    MASTER[i].pictureOnly = i != 2;  // the front mask is the terrain; the others are only seen
    ResizeSurface(MASTER[i], 544, 544);
  }
  for (Surface* s : {&DISPLAY, &MSCREEN, &HATBG, &DEMODIS}) {
    s->background = BLACK;
    ResizeSurface(*s, 480, 480);
  }
  MSCREEN.visible = true;
  MSCREEN.left = MSCREEN.top = 0;
  // The message window keeps the size of its picture; only its place is set here.
  MESWI.background = RGB(0, 0, 128);
  if (MESWI.pixels.empty()) ResizeSurface(MESWI, 420, 130);
  MESWI.left = 30;
  MESWI.top = 400;
  MESWI.visible = false;
  // The stage's tile sheets are copied in by the stage setup; until then they are blank.
  for (int i : {1, 2}) {
    HAI[i].background = WHITE;
    if (HAI[i].pixels.empty()) ResizeSurface(HAI[i], 320, 320);
  }
}

namespace {

// One picture of the inventory into its sheet. libpng's reason for refusing a file goes to `why`
// when given, else straight to stderr.
bool LoadPicture(const std::string& gfx, SheetArray array, int index, int w, int h,
                 std::string& error, std::string* why) {
  const std::string name = SheetFileName(array, index);
  const std::string path = gfx + "/" + name;
  Surface* s = SheetSurface(array, index);
  int pw = 0, ph = 0;
  std::vector<uint32_t> px;
  char size[64];
  std::snprintf(size, sizeof size, "%dx%d", w, h);
  if (!FileExists(path)) {
    error = "missing picture " + path + " (it must be " + size + ")";
    return false;
  }
  if (!LoadPng(path, pw, ph, px, why)) {
    if (why && !why->empty()) *why = "PNG " + path + ": " + *why;
    error = "unreadable picture " + path + " (it must be a " + size + " PNG)";
    return false;
  }
  if (pw != w || ph != h) {
    error = "wrongly sized picture " + path + ": " + std::to_string(pw) + "x" +
            std::to_string(ph) + ", it must be " + size;
    return false;
  }
  s->width = w;
  s->height = h;
  s->pixels = std::move(px);
  Touch(*s);
  return true;
}

// Two entries of the inventory naming one sheet would be decoded into it at the same time.
constexpr bool EverySheetOnce() {
  for (int i = 0; i < SHEET_PICTURE_COUNT; ++i)
    for (int j = 0; j < i; ++j) {
      const SheetPicture &a = SHEET_PICTURES[i], &b = SHEET_PICTURES[j];
      if (a.array == b.array && (a.index == b.index || !SHEET_ARRAYS[a.array].indexed))
        return false;
    }
  return true;
}
static_assert(EverySheetOnce(), "each sheet is loaded from one file");

}  // namespace

bool LoadSheetPicture(const std::string& gfx, SheetArray array, int index, int w, int h,
                      std::string& error) {
  return LoadPicture(gfx, array, index, w, h, error, nullptr);
}

bool LoadSheets(const std::string& dataFolder, std::string& error) {
  const std::string gfx = dataFolder + "/gfx";
  struct Load {
    SheetArray array;
    int index, width, height;
    std::string error{}, why{};
    bool ok = false;
  };
  // Every file of the inventory, each mask after its picture: the order failures are told in.
  std::vector<Load> loads;
  for (const SheetPicture& p : SHEET_PICTURES) {
    loads.push_back({p.array, p.index, p.width, p.height});
    if (SheetHasMask(p)) loads.push_back({SHEET_ARRAYS[p.array].pair, p.index, p.width, p.height});
  }
  // Decoding is most of the start-up: it runs on every core, each picture into its own sheet.
  // Files are taken in inventory order, so every one before a failure is still tried and the
  // first failure told is the one a single core would have met; the ones after it are skipped.
  std::atomic<size_t> next{0}, firstFailure{loads.size()};
  auto work = [&] {
    for (size_t i = next++; i < loads.size() && i < firstFailure; i = next++) {
      Load& l = loads[i];
      l.ok = LoadPicture(gfx, l.array, l.index, l.width, l.height, l.error, &l.why);
      if (!l.ok) {
        size_t seen = firstFailure;
        while (i < seen && !firstFailure.compare_exchange_weak(seen, i)) {}
      }
    }
  };
  std::vector<std::thread> helpers;
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  try {
    for (unsigned i = 1; i < cores; ++i) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one share the work.
  }
  work();
  for (std::thread& t : helpers) t.join();
  if (firstFailure < loads.size()) {
    const Load& l = loads[firstFailure];
    if (!l.why.empty()) std::fprintf(stderr, "%s\n", l.why.c_str());
    error = l.error;
    return false;
  }
  // The message window is shown from its picture, which every clear brings back.
  MESWI.background = RGB(0, 0, 128);
  MESWI.picture = MESWI.pixels;
  Touch(MESWI);
  return true;
}
