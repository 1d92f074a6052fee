// Mask/picture derivation, PNG input and output, and the pair rules the game's blits rely on:
// a white-key sprite is OR-ed then AND-ed, a black-key one AND-ed then XOR-ed, so a single stray
// level in the wrong place shows up as a fringe or a hole on screen.

#include "pairs.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace {

// One cairo ARGB32 pixel split into its four channels, each 0..255, with the colour channels still
// multiplied by alpha.
struct PremultipliedPixel {
  int a, r, g, b;
};

PremultipliedPixel ReadPixel(const unsigned char* data, int stride, int x, int y) {
  // Cairo stores each ARGB32 pixel as one native-endian 32-bit word with alpha in the top byte, so
  // shifting the word gives a, r, g, b on any byte order; rows are addressed through the stride,
  // which can be wider than four bytes per pixel.
  const uint32_t v = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
  return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255),
          static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
}

uint8_t Unpremultiply(int c, int a) {
  // Divides out alpha with rounding, so a must be above zero. Example: red at 0.52 coverage is
  // stored as c = a = 133, giving (133*255 + 66) / 133 = 255, full red again.
  const int v = (c * 255 + a / 2) / a;
  // Clamping keeps the result within a byte.
  return static_cast<uint8_t>(v > 255 ? 255 : v);
}

void PutGrey(uint8_t* p, uint8_t level) { p[0] = p[1] = p[2] = level; }

// Image pixels are three bytes R, G, B; a pixel counts as a given grey only when all three equal
// it.
bool IsGrey(const uint8_t* p, uint8_t level) { return p[0] == level && p[1] == level && p[2] == level; }

}  // namespace

void DerivePair(const Canvas& canvas, SheetKey key, Image* picture, Image* mask) {
  // Flushing first makes cairo finish any pending drawing into the memory read below.
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const int w = canvas.width(), h = canvas.height();
  *picture = Image(w, h);
  *mask = Image(w, h);
  const uint8_t keyLevel = KeyLevel(key);
  // A mask holds only pure black and pure white, so the outside level is the inside level's
  // complement.
  const uint8_t inside = MaskInsideLevel(key), outside = 255 - inside;
  // The nudge: one level towards the middle, so the key colour never appears inside a shape.
  const uint8_t nudged = key == KEY_WHITE ? 254 : 1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const PremultipliedPixel s = ReadPixel(data, stride, x, y);
      uint8_t* pic = picture->At(x, y);
      // Coverage at or above the threshold counts as shape. Its colour is un-premultiplied, so a
      // partly covered edge keeps its full colour and is not darkened towards black.
      if (s.a >= MASK_THRESHOLD) {
        PutGrey(mask->At(x, y), inside);
        pic[0] = Unpremultiply(s.r, s.a);
        pic[1] = Unpremultiply(s.g, s.a);
        pic[2] = Unpremultiply(s.b, s.a);
        // Only an exact key grey is changed. In a white-key picture, opaque white becomes 254,
        // while a colour such as pure red, with a single channel at 255, stays as it is.
        if (IsGrey(pic, keyLevel)) PutGrey(pic, nudged);
      } else {
        // Below the threshold the drawn colour is dropped and the picture gets the key level,
        // which is exactly what CheckPair demands outside the shape.
        PutGrey(mask->At(x, y), outside);
        PutGrey(pic, keyLevel);
      }
    }
  }
}

// Composites the canvas onto an opaque background and yields plain RGB. Background channels are
// given in 0..1 and rounded to bytes, so 0.5 becomes 128.
Image Flatten(const Canvas& canvas, Rgb background) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  Image out(canvas.width(), canvas.height());
  const int br = static_cast<int>(background.r * 255 + 0.5);
  const int bg = static_cast<int>(background.g * 255 + 0.5);
  const int bb = static_cast<int>(background.b * 255 + 0.5);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const PremultipliedPixel s = ReadPixel(data, stride, x, y);
      uint8_t* p = out.At(x, y);
      // Premultiplied "over": source + background x (1 - alpha).
      p[0] = static_cast<uint8_t>(s.r + (br * (255 - s.a) + 127) / 255);
      p[1] = static_cast<uint8_t>(s.g + (bg * (255 - s.a) + 127) / 255);
      p[2] = static_cast<uint8_t>(s.b + (bb * (255 - s.a) + 127) / 255);
    }
  }
  return out;
}

// ---- PNG ----

namespace {

// libpng write callback: appends each chunk of output to the vector handed over through
// png_set_write_fn.
void PngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The output already sits in memory, so there is nothing to flush.
void PngFlush(png_structp) {}

// The input bytes, plus the offset of the next byte libpng has not yet read.
struct ReadCursor {
  const std::vector<uint8_t>* bytes;
  size_t at;
};

void PngReadFromVector(png_structp png, png_bytep data, png_size_t length) {
  auto* cur = static_cast<ReadCursor*>(png_get_io_ptr(png));
  // A read past the end goes through png_error, and from there to the error handler and back to
  // DecodePng's setjmp, so a truncated file is refused instead of being read beyond its end.
  if (cur->at + length > cur->bytes->size()) png_error(png, "file ends early");
  std::memcpy(data, cur->bytes->data() + cur->at, length);
  cur->at += length;
}

// A libpng error handler must not return, so this one stays silent and jumps straight back to the
// caller's setjmp.
void PngQuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngQuietWarning(png_structp, png_const_charp) {}

}  // namespace

cairo_surface_t* SurfaceOfImage(const Image& image) {
  // RGB24 ignores the top byte, which is set to 0xff anyway. The caller owns the new surface and
  // must destroy it.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      row[x] = 0xff000000u | (p[0] << 16) | (p[1] << 8) | p[2];
    }
  }
  // Cairo has to be told about pixels written directly into its memory before it draws with them.
  cairo_surface_mark_dirty(s);
  return s;
}

// Copies the red, green and blue bytes and drops the top byte, so it suits opaque RGB24 surfaces
// such as those made by SurfaceOfImage.
Image ImageOfSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  Image image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      uint8_t* p = image.At(x, y);
      p[0] = (row[x] >> 16) & 255;
      p[1] = (row[x] >> 8) & 255;
      p[2] = row[x] & 255;
    }
  }
  return image;
}

std::vector<uint8_t> EncodePng(const Image& image, int compressionLevel) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Any libpng failure after this point jumps back here, and the function then returns an empty
  // vector.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, PngWriteToVector, PngFlush);
  png_set_compression_level(png, compressionLevel);
  // One cheap row filter: the game decodes every picture at start-up, and the Paeth filter
  // libpng would otherwise pick costs it a third of that time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  // 8-bit RGB, no alpha, no time chunk: the same pixels always give the same bytes.
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool DecodePng(const std::vector<uint8_t>& bytes, Image* image, std::string* error) {
  // The eight-byte signature is checked before libpng is set up, so random bytes get the plainer
  // message.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    *error = "not a PNG file";
    return false;
  }
  // Damaged files are reported by the caller, so libpng's own messages stay quiet.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngQuietError, PngQuietWarning);
  png_infop info = png_create_info_struct(png);
  ReadCursor cursor{&bytes, 0};
  // Damaged or truncated data lands here through PngQuietError.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    *error = "damaged PNG data";
    return false;
  }
  png_set_read_fn(png, &cursor, PngReadFromVector);
  png_read_info(png, info);
  const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  // No conversions are requested, so palette, grey, alpha and 16-bit files are refused rather than
  // converted; only the format EncodePng writes gets through.
  if (depth != 8 || type != PNG_COLOR_TYPE_RGB) {
    png_destroy_read_struct(&png, &info, nullptr);
    *error = "not 8-bit RGB (depth " + std::to_string(depth) + ", colour type " +
             std::to_string(type) + ")";
    return false;
  }
  *image = Image(static_cast<int>(png_get_image_width(png, info)),
                 static_cast<int>(png_get_image_height(png, info)));
  // Rows are decoded straight into the image's storage.
  for (int y = 0; y < image->height; ++y) png_read_row(png, image->At(0, y), nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// ---- the rules ----

std::vector<std::string> CheckPair(const Image& picture, const Image& mask, SheetKey key) {
  std::vector<std::string> problems;
  // The per-pixel checks below index both images with the same coordinates, so a size mismatch is
  // reported on its own and the check stops there.
  if (picture.width != mask.width || picture.height != mask.height) {
    problems.push_back("picture is " + std::to_string(picture.width) + "x" +
                       std::to_string(picture.height) + " but mask is " + std::to_string(mask.width) +
                       "x" + std::to_string(mask.height));
    return problems;
  }
  const uint8_t keyLevel = KeyLevel(key), inside = MaskInsideLevel(key);
  int grey = 0, keyInside = 0, notKeyOutside = 0, shapePixels = 0;
  std::string firstGrey, firstKeyInside, firstNotKey;
  auto where = [](int x, int y) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%d,%d)", x, y);
    return std::string(buf);
  };
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const uint8_t* m = mask.At(x, y);
      const uint8_t* p = picture.At(x, y);
      // A grey mask pixel is counted and then skipped, because it is neither inside nor outside.
      if (!IsGrey(m, 0) && !IsGrey(m, 255)) {
        if (grey++ == 0) firstGrey = where(x, y);
        continue;
      }
      // At this point the mask pixel is known to be pure 0 or 255, so its first channel alone
      // decides which side it is on.
      if (m[0] == inside) {
        ++shapePixels;
        // The counter is only incremented for key-coloured pixels, and its old value of zero marks
        // the first one, whose position is kept for the message.
        if (IsGrey(p, keyLevel) && keyInside++ == 0) firstKeyInside = where(x, y);
      } else if (!IsGrey(p, keyLevel) && notKeyOutside++ == 0) {
        firstNotKey = where(x, y);
      }
    }
  }
  if (grey) problems.push_back(std::to_string(grey) + " mask pixels neither black nor white, first at " + firstGrey);
  if (keyInside)
    problems.push_back(std::to_string(keyInside) + " picture pixels inside the shape hold the key colour, first at " +
                       firstKeyInside);
  if (notKeyOutside)
    problems.push_back(std::to_string(notKeyOutside) +
                       " picture pixels outside the shape are not the key colour, first at " + firstNotKey);
  // An empty drawing is reported only when there are no grey pixels either, so a mask made
  // entirely of grey is not also called empty.
  if (shapePixels == 0 && grey == 0) problems.push_back("the mask shows nothing: an empty drawing");
  return problems;
}

// ---- self-test ----

namespace {

void PaintPixel(Canvas& c, int x, int y, double r, double g, double b, double a) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // The SOURCE operator replaces the pixel, alpha included, instead of blending it over the
  // transparent canvas; save and restore leave the canvas state as it was.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_rectangle(cr, x, y, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// Returns the number of failed expectations; zero means every case passed.
int RunPairSelfTest() {
  int failures = 0;
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) {
      std::fprintf(stderr, "self-test FAILED: %s\n", what.c_str());
      ++failures;
    }
  };

  // Derivation: threshold, un-premultiplied edge colour, the nudge in both keys.
  struct DeriveCase {
    const char* name;
    SheetKey key;
    double r, g, b, a;
    bool inside;
    int expectR;  // first channel of the picture
  };
  // The coverage cases assume that the threshold lies between 0.45 and 0.52.
  const DeriveCase derive[] = {
      {"opaque white in a white-key picture is nudged", KEY_WHITE, 1, 1, 1, 1, true, 254},
      {"opaque black in a black-key picture is nudged", KEY_BLACK, 0, 0, 0, 1, true, 1},
      {"opaque black in a white-key picture stays black", KEY_WHITE, 0, 0, 0, 1, true, 0},
      {"half-covered red edge keeps full red, no fringe", KEY_WHITE, 1, 0, 0, 0.52, true, 255},
      {"coverage below half is outside (white key)", KEY_WHITE, 1, 0, 0, 0.45, false, 255},
      {"coverage below half is outside (black key)", KEY_BLACK, 1, 0, 0, 0.45, false, 0},
      {"transparent is outside", KEY_BLACK, 0, 0, 0, 0, false, 0},
  };
  for (const DeriveCase& c : derive) {
    // The second pixel stays transparent, so every derived pair has at least one outside pixel.
    Canvas canvas(2, 1);
    PaintPixel(canvas, 0, 0, c.r, c.g, c.b, c.a);
    Image pic, mask;
    DerivePair(canvas, c.key, &pic, &mask);
    const bool inside = mask.At(0, 0)[0] == MaskInsideLevel(c.key);
    expect(inside == c.inside, std::string(c.name) + ": inside/outside");
    expect(pic.At(0, 0)[0] == c.expectR,
           std::string(c.name) + ": picture level " + std::to_string(pic.At(0, 0)[0]));
    // A case expected to fall outside leaves the mask with no shape, which CheckPair rightly calls
    // empty, so only inside cases must pass.
    expect(CheckPair(pic, mask, c.key).empty() || !c.inside, std::string(c.name) + ": check passes");
  }

  // The check must catch each way a pair can break.
  struct BreakCase {
    const char* name;
    SheetKey key;
    int px, py;         // pixel to spoil
    bool spoilMask;     // spoil the mask rather than the picture
    uint8_t level;      // grey level written there
  };
  const BreakCase breaks[] = {
      {"grey mask pixel", KEY_WHITE, 1, 1, true, 128},
      {"key colour inside (white key)", KEY_WHITE, 1, 1, false, 255},
      {"key colour inside (black key)", KEY_BLACK, 1, 1, false, 0},
      {"colour outside (white key)", KEY_WHITE, 0, 0, false, 200},
      {"colour outside (black key)", KEY_BLACK, 0, 0, false, 30},
  };
  for (const BreakCase& c : breaks) {
    Canvas canvas(4, 4);
    // The 2x2 square leaves a one-pixel border, so (1,1) lies inside the shape and (0,0) outside
    // it.
    canvas.FillRect(1, 1, 2, 2, {0.3, 0.5, 0.7});
    Image pic, mask;
    DerivePair(canvas, c.key, &pic, &mask);
    expect(CheckPair(pic, mask, c.key).empty(), std::string(c.name) + ": clean pair passes");
    PutGrey(c.spoilMask ? mask.At(c.px, c.py) : pic.At(c.px, c.py), c.level);
    expect(!CheckPair(pic, mask, c.key).empty(), std::string(c.name) + ": is caught");
  }
  {
    Image pic(3, 3), mask(3, 2);
    expect(!CheckPair(pic, mask, KEY_BLACK).empty(), "size mismatch is caught");
    Canvas empty(3, 3);
    DerivePair(empty, KEY_WHITE, &pic, &mask);
    expect(!CheckPair(pic, mask, KEY_WHITE).empty(), "an empty drawing is caught");
  }

  // PNG round trip keeps every byte and refuses what is not 8-bit RGB.
  {
    Image img(5, 3);
    // i * 37 wraps modulo 256, giving varied bytes in all three channels.
    for (size_t i = 0; i < img.rgb.size(); ++i) img.rgb[i] = static_cast<uint8_t>(i * 37);
    const std::vector<uint8_t> bytes = EncodePng(img);
    Image back;
    std::string err;
    expect(DecodePng(bytes, &back, &err) && back.rgb == img.rgb && back.width == 5, "PNG round trip");
    // Encoding the same pixels twice must give identical bytes.
    expect(EncodePng(img) == bytes, "PNG encoding is repeatable");
    // Half of the file keeps the signature intact, so the refusal has to come from the read
    // callback's end-of-data check.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + bytes.size() / 2);
    expect(!DecodePng(cut, &back, &err), "a cut PNG is refused");
  }

  if (failures == 0) std::printf("assetgen self-test: all cases pass\n");
  return failures;
}
