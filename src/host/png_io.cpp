// PNG pictures in and out: any PNG is read as 8-bit RGB (alpha dropped), and pictures are written
// as 8-bit RGB with fixed settings so that the same pixels always give the same bytes.
#include "host/host.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "pictures are decoded as little-endian words");

namespace {

// Larger pictures than this are surely a broken header; refuse them before allocating.
constexpr png_uint_32 MAX_SIDE = 16384;

// libpng reports errors by calling back; we keep its words and jump back to the setjmp of the
// caller, which says which file failed. Warnings (odd chunks and the like) are not worth a line.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  if (auto* reason = static_cast<std::string*>(png_get_error_ptr(png))) *reason = message;
  png_longjmp(png, 1);
}

void SayWhy(const std::string& name, const std::string& reason, std::string* why) {
  if (why)
    *why = reason;
  else if (!reason.empty())
    std::fprintf(stderr, "PNG %s: %s\n", name.c_str(), reason.c_str());
}

void OnPngWarning(png_structp, png_const_charp) {}

struct ReadState {
  const uint8_t* data = nullptr;  // the whole file, read from `at` on
  size_t size = 0, at = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<uint32_t> pixels;  // decoded rows straight into 0x00RRGGBB words
  std::vector<png_bytep> rows;
  png_uint_32 width = 0, height = 0;
  std::string reason;            // libpng's words when it gives up
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (length > state->size - state->at) png_error(png, "the file ends early");
  std::memcpy(out, state->data + state->at, length);
  state->at += length;
}

// Everything that may longjmp lives here. The state is reached only through the pointer,
// so what it holds is in memory (not in registers) when an error jumps back.
bool DecodePng(ReadState* state) {
  png_structp png = state->png;
  png_infop info = state->info;
  if (setjmp(png_jmpbuf(png))) return false;

  png_set_user_limits(png, MAX_SIDE, MAX_SIDE);
  png_set_read_fn(png, state, ReadBytes);
  png_read_info(png, info);

  int bitDepth = png_get_bit_depth(png, info);
  int colorType = png_get_color_type(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  // Transparency (an alpha channel or a tRNS chunk) means nothing to our pictures: drop it.
  png_set_strip_alpha(png);
  // Blue, green, red and a zero byte: on a little-endian machine exactly a 0x00RRGGBB word, so
  // the rows are decoded straight into the picture with no second pass.
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  state->width = png_get_image_width(png, info);
  state->height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(state->width) * 4) return false;

  state->pixels.resize(static_cast<size_t>(state->width) * state->height);
  state->rows.resize(state->height);
  for (png_uint_32 y = 0; y < state->height; ++y)
    state->rows[y] = reinterpret_cast<png_bytep>(state->pixels.data() + static_cast<size_t>(y) * state->width);
  png_read_image(png, state->rows.data());
  png_read_end(png, nullptr);
  return true;
}

struct WriteState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<uint8_t> bytes;  // the finished file
  std::vector<uint8_t> row;    // one row of RGB
  std::string reason;          // libpng's words when it gives up
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

void FlushNothing(png_structp) {}

bool EncodePng(WriteState* state, int width, int height, const uint32_t* pixels) {
  png_structp png = state->png;
  png_infop info = state->info;
  if (setjmp(png_jmpbuf(png))) return false;

  png_set_write_fn(png, &state->bytes, AppendBytes, FlushNothing);
  // Fixed level and filter choice: same pixels, same bytes, on every run.
  png_set_compression_level(png, 6);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);

  state->row.resize(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    const uint32_t* source = pixels + static_cast<size_t>(y) * width;
    uint8_t* out = state->row.data();
    for (int x = 0; x < width; ++x) {
      uint32_t p = source[x];
      out[0] = static_cast<uint8_t>(p >> 16);
      out[1] = static_cast<uint8_t>(p >> 8);
      out[2] = static_cast<uint8_t>(p);
      out += 3;
    }
    png_write_row(png, state->row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, const std::string& name, int& width, int& height,
               std::vector<uint32_t>& pixels, std::string* why) {
  if (why) why->clear();
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  ReadState state;
  state.data = data;
  state.size = size;
  state.png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &state.reason, OnPngError, OnPngWarning);
  if (state.png) state.info = png_create_info_struct(state.png);
  bool ok = state.png && state.info && DecodePng(&state);
  png_destroy_read_struct(state.png ? &state.png : nullptr, state.info ? &state.info : nullptr,
                          nullptr);
  if (!ok) {
    SayWhy(name, state.reason, why);
    return false;
  }

  width = static_cast<int>(state.width);
  height = static_cast<int>(state.height);
  pixels = std::move(state.pixels);
  return true;
}

bool LoadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
             std::string* why) {
  if (why) why->clear();
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, bytes) &&
         DecodePng(bytes.data(), bytes.size(), path, width, height, pixels, why);
}

bool SavePng(const std::string& path, int width, int height, const uint32_t* pixels) {
  if (width <= 0 || height <= 0 || !pixels) return false;
  if (static_cast<png_uint_32>(width) > PNG_UINT_31_MAX ||
      static_cast<png_uint_32>(height) > PNG_UINT_31_MAX)
    return false;

  WriteState state;
  state.png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &state.reason, OnPngError, OnPngWarning);
  if (state.png) state.info = png_create_info_struct(state.png);
  bool ok = state.png && state.info && EncodePng(&state, width, height, pixels);
  png_destroy_write_struct(state.png ? &state.png : nullptr, state.info ? &state.info : nullptr);
  if (!ok) SayWhy(path, state.reason, nullptr);
  // Through a temporary file: a screenshot or picture is never left half written.
  return ok && WriteFileAtomically(path, state.bytes);
}
