// The working surfaces and the sprite sheets: their sizes, backgrounds and the loading of every
// picture of the inventory at start-up.
#include <cstdio>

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

bool LoadSheetPicture(const std::string& gfx, SheetArray array, int index, int w, int h,
                      std::string& error) {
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
  if (!LoadPng(path, pw, ph, px)) {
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
  return true;
}

bool LoadSheets(const std::string& dataFolder, std::string& error) {
  const std::string gfx = dataFolder + "/gfx";
  for (const SheetPicture& p : SHEET_PICTURES) {
    if (!LoadSheetPicture(gfx, p.array, p.index, p.width, p.height, error)) return false;
    if (SheetHasMask(p) &&
        !LoadSheetPicture(gfx, SHEET_ARRAYS[p.array].pair, p.index, p.width, p.height, error))
      return false;
  }
  // The message window is shown from its picture, which every clear brings back.
  MESWI.background = RGB(0, 0, 128);
  MESWI.picture = MESWI.pixels;
  return true;
}
