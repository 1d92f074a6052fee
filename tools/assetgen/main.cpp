// assetgen: draws every picture of the sheet inventory and writes every map into the data folder,
// then reads back what it wrote, checks each pair's colour convention and lays out a contact sheet.
//
//   assetgen --out DIR [--zoo DIR]    write the data set (and the enemy zoo's copy)
//            [--music DIR]              with the tunes compiled from the scores in DIR
//            [--story DIR]              with the story's words from DIR/story.txt
//            [--maps DIR]               with the stage maps authored in DIR
//            [--icons DIR]              and the desktop icons
//   assetgen --preview DIR            pictures of every stage's route through its maps
//   assetgen --self-test              check the pair rules themselves

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw.h"
#include "map_text.h"
#include "families.h"
#include "icons.h"
#include "music.h"
#include "pairs.h"
#include "sounds.h"
#include "story_words.h"
#include "zoo.h"
#include "render/sheet_table.h"

namespace fs = std::filesystem;

namespace {

// ---- which family draws which array ----

using DrawFn = void (*)(Canvas&, int);

void DrawPlayer(Canvas& c, int index) { DrawPlayerSheet(c, index); }

// HAI holds three unrelated pictures of the main window.
void DrawMainWindowPicture(Canvas& c, int index) {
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

DrawFn DrawerOf(SheetArray array) {
  for (const FamilyEntry& f : FAMILIES)
    if (f.array == array) return f.draw;
  return nullptr;
}

// ---- generation ----

struct OutputFile {
  std::string name;  // relative to the data folder
  std::vector<uint8_t> bytes;
};

constexpr int TILE = 32;

void AddPicture(const SheetPicture& p, std::vector<OutputFile>* files) {
  Canvas canvas(p.width, p.height);
  if (DrawFn draw = DrawerOf(p.array)) draw(canvas, p.index);
  const SheetArrayInfo& info = SHEET_ARRAYS[p.array];
  const std::string name = "gfx/" + SheetFileName(p.array, p.index);
  if (!SheetHasMask(p)) {
    files->push_back({name, EncodePng(Flatten(canvas, {0, 0, 0}))});
    return;
  }
  // Tile 0 of a stage tile sheet is the empty tile: nothing is ever drawn there.
  if (p.array == SHEET_HAIP) canvas.ClearRect(0, 0, TILE, TILE);
  Image picture, mask;
  DerivePair(canvas, info.key, &picture, &mask);
  files->push_back({name, EncodePng(picture)});
  files->push_back({"gfx/" + SheetFileName(info.pair, p.index), EncodePng(mask)});
}

std::vector<OutputFile> GenerateDataSet() {
  std::vector<OutputFile> files;
  for (const SheetPicture& p : SHEET_PICTURES) AddPicture(p, &files);
  for (MapFile& m : BuildMaps()) files.push_back({m.name, std::move(m.bytes)});
  return files;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>* bytes) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  bytes->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool WriteDataSet(const fs::path& dir, const std::vector<OutputFile>& files) {
  std::error_code ec;
  fs::create_directories(dir / "gfx", ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", (dir / "gfx").c_str(), ec.message().c_str());
    return false;
  }
  for (const OutputFile& f : files) {
    if (!WriteFile(dir / f.name, f.bytes)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", (dir / f.name).c_str());
      return false;
    }
  }
  return true;
}

// ---- the check, on the files as written ----

struct CheckedPicture {
  const SheetPicture* entry;
  Image picture, mask;  // mask empty when the picture has none
};

class Checker {
 public:
  explicit Checker(const fs::path& dir) : dir_(dir) {}

  void Fail(const std::string& file, const std::string& what) {
    std::fprintf(stderr, "assetgen: %s: %s\n", (dir_ / file).c_str(), what.c_str());
    ++failures_;
  }
  int failures() const { return failures_; }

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
    for (int y = 0; y < TILE; ++y)
      for (int x = 0; x < TILE; ++x)
        for (int k = 0; k < 3; ++k)
          if (mask.At(x, y)[k] != 0 || picture.At(x, y)[k] != 255) {
            Fail(name, "tile 0 is not empty at (" + std::to_string(x) + "," + std::to_string(y) + ")");
            return;
          }
  }

  void CheckMap(const std::string& name, int tileLimit) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(dir_ / name, &bytes)) {
      Fail(name, "missing");
      return;
    }
    if (bytes.size() != MAP_BYTES) {
      Fail(name, "holds " + std::to_string(bytes.size()) + " bytes, a map is " + std::to_string(MAP_BYTES));
      return;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] >= tileLimit) {
        Fail(name, "cell " + std::to_string(i) + " names tile " + std::to_string(bytes[i]) +
                       ", the sheet has " + std::to_string(tileLimit));
        return;
      }
  }

 private:
  fs::path dir_;
  int failures_ = 0;
};

int CheckDataSet(const fs::path& dir, std::vector<CheckedPicture>* pictures) {
  Checker checker(dir);
  pictures->clear();
  pictures->resize(SHEET_PICTURE_COUNT);
  for (int i = 0; i < SHEET_PICTURE_COUNT; ++i) checker.CheckPicture(SHEET_PICTURES[i], &(*pictures)[i]);
  checker.CheckMap("bg.map", BACK_TILE_COUNT);
  for (const char* name : {"st1.map", "st2.map", "st3.map", "st4.map", "stx.map"}) checker.CheckMap(name, 256);
  return checker.failures();
}

// ---- the contact sheet ----

// Small pictures are shown doubled so their pixels can be judged.
int ContactScale(const SheetPicture& p) { return p.width <= 100 && p.height <= 100 ? 2 : 1; }

void PlaceImage(cairo_t* cr, const Image& image, double x, double y, int scale) {
  cairo_surface_t* s = SurfaceOfImage(image);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

std::vector<uint8_t> BuildContactSheet(const std::vector<CheckedPicture>& pictures) {
  constexpr int SHEET_WIDTH = 1800, GAP = 12, LABEL = 14, PAIR_GAP = 4;
  struct Slot {
    const CheckedPicture* item;
    int x, y, scale;
  };
  auto labelOf = [](const CheckedPicture& c, int scale) {
    const SheetPicture& p = *c.entry;
    std::string label = SheetFileName(p.array, p.index);
    label.resize(label.size() - 4);  // drop ".png"
    if (c.mask.width) {
      const std::string maskLabel = SheetFileName(SHEET_ARRAYS[p.array].pair, p.index);
      label += " / " + maskLabel.substr(0, maskLabel.size() - 4);
    }
    if (scale == 2) label += "  x2";
    return label;
  };
  auto setFont = [](cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
  };
  // Shelf layout; a slot is as wide as its pictures or its label, whichever is wider.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* measure = cairo_create(scratch);
  setFont(measure);
  std::vector<Slot> slots;
  int x = GAP, y = GAP, shelf = 0;
  for (const CheckedPicture& c : pictures) {
    if (c.picture.width == 0) continue;  // failed to load: already reported
    const int s = ContactScale(*c.entry);
    cairo_text_extents_t ext;
    cairo_text_extents(measure, labelOf(c, s).c_str(), &ext);
    const int w = std::max(c.picture.width * s * (c.mask.width ? 2 : 1) + (c.mask.width ? PAIR_GAP : 0),
                           static_cast<int>(ext.x_advance) + 4);
    const int h = c.picture.height * s + LABEL;
    if (x + w > SHEET_WIDTH - GAP && x > GAP) {
      x = GAP;
      y += shelf + GAP;
      shelf = 0;
    }
    slots.push_back({&c, x, y, s});
    x += w + GAP;
    shelf = std::max(shelf, h);
  }
  cairo_destroy(measure);
  cairo_surface_destroy(scratch);
  const int height = y + shelf + GAP;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_paint(cr);
  setFont(cr);
  for (const Slot& s : slots) {
    const std::string label = labelOf(*s.item, s.scale);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
    cairo_move_to(cr, s.x, s.y + 10);
    cairo_show_text(cr, label.c_str());
    PlaceImage(cr, s.item->picture, s.x, s.y + LABEL, s.scale);
    if (s.item->mask.width)
      PlaceImage(cr, s.item->mask, s.x + s.item->picture.width * s.scale + PAIR_GAP, s.y + LABEL, s.scale);
  }
  cairo_destroy(cr);
  const Image image = ImageOfSurface(surface);
  cairo_surface_destroy(surface);
  return EncodePng(image, 3);
}

int Usage() {
  std::fprintf(stderr,
               "usage: assetgen --out DIR [--zoo DIR] [--music DIR] [--story DIR] [--maps DIR] [--icons DIR]\n"
               "       assetgen [--maps DIR] --preview DIR\n       assetgen --self-test\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out, zoo, music, story, icons;  // music: the folder of the scores; story: of the words
  bool selfTest = false;
  // The map texts are read from --maps DIR wherever it stands (the previews read them too).
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--maps") SetMapTextDir(argv[i + 1]);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (arg == "--zoo" && i + 1 < argc)
      zoo = argv[++i];
    else if (arg == "--music" && i + 1 < argc)
      music = argv[++i];
    else if (arg == "--story" && i + 1 < argc)
      story = argv[++i];
    else if (arg == "--maps" && i + 1 < argc)
      ++i;
    else if (arg == "--icons" && i + 1 < argc)
      icons = argv[++i];
    else if (arg == "--preview" && i + 1 < argc)  // strip pictures of the stage routes
      return WriteMapPreviews(argv[++i]) ? 0 : 1;
    else if (arg == "--self-test")
      selfTest = true;
    else
      return Usage();
  }
  if (selfTest) return RunPairSelfTest() == 0 && RunMusicSelfTest() == 0 ? 0 : 1;
  if (out.empty()) return Usage();

  const auto start = std::chrono::steady_clock::now();
  const std::vector<OutputFile> files = GenerateDataSet();

  // The zoo is the same data set; its stage maps are replaced by the parade (zoo.cpp) below.
  std::vector<fs::path> dirs{out};
  if (!zoo.empty()) dirs.push_back(zoo);
  int failures = 0;
  std::vector<uint8_t> contact;
  for (const fs::path& dir : dirs) {
    if (!WriteDataSet(dir, files)) return 1;
    if (!music.empty() && !WriteMusic(music.string(), dir.string())) return 1;
    if (!WriteSounds(dir.string())) return 1;
    if (!story.empty() && !WriteStoryWords(story.string(), dir.string())) return 1;
    std::vector<CheckedPicture> checked;
    failures += CheckDataSet(dir, &checked);
    if (contact.empty()) contact = BuildContactSheet(checked);
    WriteFile(dir / "gfx" / "contact.png", contact);
    if (dir == dirs.front()) WriteFamilyContactSheets(dir.string());
    if (dir == dirs.front()) WriteSceneContactSheet(dir.string());
    if (dir == dirs.front()) WriteEnemyContactSheets((dir / "gfx").string());
  }
  if (!zoo.empty() && !WriteZooMaps(zoo.string())) return 1;
  if (!icons.empty() && !WriteIcons(icons.string())) return 1;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (failures) {
    std::fprintf(stderr, "assetgen: %d problem(s) in the data set\n", failures);
    return 1;
  }
  std::printf("assetgen: %d pictures, %zu files written to %zu folder(s) and checked in %.0f ms\n",
              SHEET_PICTURE_COUNT, files.size(), dirs.size(), ms);
  return 0;
}
