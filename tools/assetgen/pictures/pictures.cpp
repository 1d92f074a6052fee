/*
 * Draws every inventory picture on a canvas with the drawing function of its sheet array, then
 * writes it as one PNG flattened over black or, for sheets with a mask, as a picture and a mask
 * made by DerivePair. Checker follows the reverse path: it reads those files from a folder, checks
 * decoding and size, then applies CheckPair and the empty-tile rule. It prints each problem to
 * stderr and counts it. Both directions walk SHEET_PICTURES in order, so CheckPictures' results
 * line up index by index with the inventory.
 */
#include "pictures.h"

#include <cstdio>
#include <string>

#include "families.h"
#include "scenes/scenes.h"

namespace fs = std::filesystem;

namespace {

// ---- which family draws which array ----

using DrawFn = void (*)(Canvas&, int);

void DrawPlayer(Canvas& c, int index) { DrawPlayerSheet(c, index); }

// HAI holds three unrelated pictures of the main window.
void DrawMainWindowPicture(Canvas& c, int index) {
  // Any other index leaves the canvas as it was constructed.
  switch (index) {
    case 0: DrawBackTiles(c); break;
    case 10: DrawEarth(c); break;
    case 12: DrawMakerLogo(c); break;
    default: break;
  }
}

void DrawMessage(Canvas& c, int) { DrawMessageFrame(c); }

struct FamilyEntry {
  SheetArray array;
  DrawFn draw;
};

constexpr FamilyEntry FAMILIES[] = {
    {SHEET_TOKU, DrawEffectSheet},     {SHEET_EN, DrawEnemySheet},
    {SHEET_PL, DrawPlayer},            {SHEET_OPTPL, DrawGuarderSheet},
    {SHEET_HAIP, DrawStageTiles},      {SHEET_VISU, DrawIllustration},
    {SHEET_VIS, DrawSceneBackground},  {SHEET_HAI, DrawMainWindowPicture},
    {SHEET_MOJI, DrawBanner},          {SHEET_MESWI, DrawMessage},
};

// Linear search; an array missing from FAMILIES yields null, and AddPicture then encodes the
// undrawn canvas.
DrawFn DrawerOf(SheetArray array) {
  for (const FamilyEntry& f : FAMILIES)
    if (f.array == array) return f.draw;
  return nullptr;
}

constexpr int TILE = 32;

void AddPicture(const SheetPicture& p, std::vector<DataFile>* files) {
  Canvas canvas(p.width, p.height);
  if (DrawFn draw = DrawerOf(p.array)) draw(canvas, p.index);
  const SheetArrayInfo& info = SHEET_ARRAYS[p.array];
  const std::string name = "gfx/" + SheetFileName(p.array, p.index);
  // Only these two branches exist: one flattened file, or a picture followed by its mask.
  if (!SheetHasMask(p)) {
    files->push_back({name, EncodePng(Flatten(canvas, {0, 0, 0}))});
    return;
  }
  // Tile 0 of a stage tile sheet is the empty tile: nothing is ever drawn there.
  if (p.array == SHEET_HAIP) canvas.ClearRect(0, 0, TILE, TILE);
  Image picture, mask;
  DerivePair(canvas, info.key, &picture, &mask);
  files->push_back({name, EncodePng(picture)});
  // The mask is named from the paired array at the same index.
  files->push_back({"gfx/" + SheetFileName(info.pair, p.index), EncodePng(mask)});
}

// ---- the check, on the files as written ----

class Checker {
 public:
  explicit Checker(const fs::path& dir) : dir_(dir) {}

  void Fail(const std::string& file, const std::string& what) {
    std::fprintf(stderr, "assetgen: %s: %s\n", (dir_ / file).c_str(), what.c_str());
    ++failures_;
  }
  int failures() const { return failures_; }

  // Each step reports at most one problem and returns false, e.g. "is 64x32, the sheet is 64x64",
  // so later checks are skipped for that file.
  bool Load(const std::string& file, int width, int height, Image* image) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFile(dir_ / file, &bytes)) {
      Fail(file, "missing");
      return false;
    }
    if (!DecodePng(bytes, image, &error)) {
      Fail(file, error);
      return false;
    }
    if (image->width != width || image->height != height) {
      Fail(file, "is " + std::to_string(image->width) + "x" + std::to_string(image->height) +
                     ", the sheet is " + std::to_string(width) + "x" + std::to_string(height));
      return false;
    }
    return true;
  }

  void CheckPicture(const SheetPicture& p, CheckedPicture* out) {
    out->entry = &p;
    const std::string name = "gfx/" + SheetFileName(p.array, p.index);
    // entry is set first, so even a picture that failed to load still names its sheet; the mask is
    // then never read.
    if (!Load(name, p.width, p.height, &out->picture)) return;
    if (!SheetHasMask(p)) return;
    const SheetArrayInfo& info = SHEET_ARRAYS[p.array];
    const std::string maskName = "gfx/" + SheetFileName(info.pair, p.index);
    if (!Load(maskName, p.width, p.height, &out->mask)) return;
    for (const std::string& problem : CheckPair(out->picture, out->mask, info.key))
      Fail(name, problem);
    if (p.array == SHEET_HAIP) CheckEmptyTile(name, out->picture, out->mask);
  }

  // The empty tile: mask all black, picture all white.
  void CheckEmptyTile(const std::string& name, const Image& picture, const Image& mask) {
    // Returns at the first pixel that is not empty, so tile 0 adds at most one failure.
    for (int y = 0; y < TILE; ++y)
      for (int x = 0; x < TILE; ++x)
        for (int k = 0; k < 3; ++k)
          if (mask.At(x, y)[k] != 0 || picture.At(x, y)[k] != 255) {
            Fail(name, "tile 0 is not empty at (" + std::to_string(x) + "," + std::to_string(y) + ")");
            return;
          }
  }

 private:
  fs::path dir_;
  int failures_ = 0;
};

}  // namespace

std::vector<DataFile> DrawPictures() {
  std::vector<DataFile> files;
  for (const SheetPicture& p : SHEET_PICTURES) AddPicture(p, &files);
  return files;
}

int CheckPictures(const fs::path& dir, std::vector<CheckedPicture>* pictures) {
  Checker checker(dir);
  pictures->clear();
  // One slot per inventory entry; a load failure leaves that slot's images empty.
  pictures->resize(SHEET_PICTURE_COUNT);
  for (int i = 0; i < SHEET_PICTURE_COUNT; ++i) checker.CheckPicture(SHEET_PICTURES[i], &(*pictures)[i]);
  // Counts every reported problem, so one pair can add several.
  return checker.failures();
}
