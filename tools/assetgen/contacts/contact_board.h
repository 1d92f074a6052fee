// The board the review contact sheets are laid out on: labelled pictures on shelves under
// section headings, rendered to one PNG. Shared by the family sheets and the scene sheet.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/pairs.h"

namespace contact_board {

constexpr int SHEET_WIDTH = 1800, GAP = 14, LABEL = 15;

// ---- images ----

inline bool LoadImage(const std::filesystem::path& file, Image* image) {
  std::ifstream f(file, std::ios::binary);
  if (!f) return false;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::string error;
  return DecodePng(bytes, image, &error);
}

// ---- the board: a shelf layout of labelled pictures on one big surface ----

class Board {
 public:

  // Reserve a box of w x h (plus its label) on the current shelf.
  void Place(const std::string& label, int w, int h, int* x, int* y) {
    const int lw = static_cast<int>(label.size()) * 7 + 4;
    const int bw = std::max(w, lw);
    if (x_ + bw > SHEET_WIDTH - GAP && x_ > GAP) NewShelf();
    *x = x_;
    *y = y_ + LABEL;
    items_.push_back({label, x_, y_, {}, 1, 0, 0});
    x_ += bw + GAP;
    shelf_ = std::max(shelf_, h + LABEL);
  }

  void NewShelf() {
    if (shelf_ == 0) return;
    x_ = GAP;
    y_ += shelf_ + GAP;
    shelf_ = 0;
  }

  // A picture at a scale, with a grid of cells of gw x gh (0: no grid).
  void AddImage(const std::string& label, const Image& image, int scale, int gw = 0, int gh = 0) {
    int x, y;
    Place(label, image.width * scale, image.height * scale, &x, &y);
    Item& it = items_.back();
    it.image = image;
    it.scale = scale;
    it.ix = x;
    it.iy = y;
    it.gridW = gw;
    it.gridH = gh;
  }

  // A section heading across the sheet.
  void Heading(const std::string& text) {
    NewShelf();
    items_.push_back({"## " + text, x_, y_, {}, 1, 0, 0});
    y_ += 22;
  }

  std::vector<uint8_t> Render() {
    NewShelf();
    const int height = y_ + GAP;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.22, 0.23, 0.26);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const Item& it : items_) {
      const bool heading = it.label.rfind("## ", 0) == 0;
      cairo_set_font_size(cr, heading ? 16 : 11);
      cairo_set_source_rgb(cr, heading ? 1.0 : 0.85, heading ? 0.85 : 0.88, heading ? 0.4 : 0.9);
      cairo_move_to(cr, it.x, it.y + (heading ? 16 : 11));
      cairo_show_text(cr, heading ? it.label.substr(3).c_str() : it.label.c_str());
      if (it.image.width == 0) continue;
      Show(cr, it);
    }
    cairo_destroy(cr);
    const Image out = ImageOfSurface(surface);
    cairo_surface_destroy(surface);
    return EncodePng(out, 3);
  }

 private:
  struct Item {
    std::string label;
    int x, y;
    Image image;
    int scale;
    int gridW, gridH;
    int ix = 0, iy = 0;
  };

  static void Show(cairo_t* cr, const Item& it) {
    const Image& img = it.image;
    cairo_surface_t* s = SurfaceOfImage(img);
    cairo_save(cr);
    cairo_translate(cr, it.ix, it.iy);
    cairo_scale(cr, it.scale, it.scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    if (it.gridW > 0 && it.gridH > 0) {
      cairo_save(cr);
      cairo_set_source_rgba(cr, 1.0, 0.85, 0.2, 0.45);
      cairo_set_line_width(cr, 1);
      for (int x = 0; x <= img.width; x += it.gridW) {
        cairo_move_to(cr, it.ix + x * it.scale + 0.5, it.iy);
        cairo_line_to(cr, it.ix + x * it.scale + 0.5, it.iy + img.height * it.scale);
      }
      for (int y = 0; y <= img.height; y += it.gridH) {
        cairo_move_to(cr, it.ix, it.iy + y * it.scale + 0.5);
        cairo_line_to(cr, it.ix + img.width * it.scale, it.iy + y * it.scale + 0.5);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }

  std::vector<Item> items_;
  int x_ = GAP, y_ = GAP, shelf_ = 0;
};


}  // namespace contact_board
