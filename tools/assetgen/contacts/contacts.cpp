/*
 * Builds contact.png, which shows every checked picture beside its mask, and writes it before the
 * optional review sheets. BuildContactSheet works in two passes. First it measures labels on a 1x1
 * scratch surface to lay out slots on shelves 1800 pixels wide. Then it paints a grey sheet of the
 * resulting height, draws each label, picture and mask at its slot, and encodes the result as PNG.
 */
#include "contacts.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Small pictures are shown doubled so their pixels can be judged.
int ContactScale(const SheetPicture& p) { return p.width <= 100 && p.height <= 100 ? 2 : 1; }

void PlaceImage(cairo_t* cr, const Image& image, double x, double y, int scale) {
  cairo_surface_t* s = SurfaceOfImage(image);
  cairo_save(cr);
  // Translating before scaling places the image at (x, y) in unscaled sheet pixels; nearest
  // filtering keeps each source pixel a sharp block.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  // Restoring drops the transform and source, so the next label and picture start from the plain
  // context.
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
    // Drops the last four characters of each file name.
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
    // Pictures that failed to load are skipped, so they take no slot.
    if (c.picture.width == 0) continue;  // failed to load: already reported
    const int s = ContactScale(*c.entry);
    cairo_text_extents_t ext;
    cairo_text_extents(measure, labelOf(c, s).c_str(), &ext);
    // A slot is 48*2*2 + 4 = 196 wide for a 48-wide picture at x2 with its mask, unless the
    // label's advance plus 4 is wider.
    const int w = std::max(c.picture.width * s * (c.mask.width ? 2 : 1) + (c.mask.width ? PAIR_GAP : 0),
                           static_cast<int>(ext.x_advance) + 4);
    const int h = c.picture.height * s + LABEL;
    // The x > GAP test lets an over-wide slot sit alone on a fresh shelf instead of wrapping
    // forever.
    if (x + w > SHEET_WIDTH - GAP && x > GAP) {
      x = GAP;
      y += shelf + GAP;
      shelf = 0;
    }
    // Slots point into pictures, which outlives this function's use of them.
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
    // The label baseline is 10 pixels down its slot; the pictures start 14 pixels down.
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

}  // namespace

bool WriteContactSheets(const std::string& dataDir, const std::vector<CheckedPicture>& pictures,
                        bool reviewSheets) {
  const fs::path dir(dataDir);
  bool written = WriteFile(dir / "gfx" / "contact.png", BuildContactSheet(pictures));
  if (!reviewSheets) return written;
  // Each review writer is called before the && with written, so it runs even after an earlier
  // failure, and written stays false once any write fails.
  written = WriteFamilyContactSheets(dataDir) && written;
  written = WriteSceneContactSheet(dataDir) && written;
  return WriteEnemyContactSheets((dir / "gfx").string()) && written;
}
