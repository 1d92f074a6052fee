// The desktop icons of the installed game: the same picture at each size the icon theme holds,
// with transparent corners, written as icons/<size>/orvante.png.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "families.h"
#include "icons.h"

bool WriteIcons(const std::string& dir) {
  for (int size : ICON_SIZES) {
    const std::filesystem::path folder = std::filesystem::path(dir) / std::to_string(size);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawAppIcon(cr, size);
    cairo_destroy(cr);
    const std::string path = (folder / "orvante.png").string();
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}
