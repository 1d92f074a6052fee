// Turning a drawn canvas into the files the game loads: the mask/picture pair of each colour key
// (with the nudge that keeps the key colour unique), opaque pictures, PNG encoding and decoding,
// and the consistency rules every written pair must obey.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw.h"
#include "render/sheet_table.h"

// 8-bit RGB pixels, rows top to bottom, no padding.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0) {}
  uint8_t* At(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Coverage at or above this alpha is inside the shape (50%).
constexpr int MASK_THRESHOLD = 128;

// The colour a keyed picture holds outside its shape, and the mask's colour inside the shape.
constexpr uint8_t KeyLevel(SheetKey key) { return key == KEY_WHITE ? 255 : 0; }
constexpr uint8_t MaskInsideLevel(SheetKey key) { return key == KEY_WHITE ? 255 : 0; }

// Mask: alpha thresholded, hard edges. Picture: the sprite's own colour un-premultiplied inside,
// the key colour outside; an inside pixel equal to the key colour moves one level off it.
void DerivePair(const Canvas& canvas, SheetKey key, Image* picture, Image* mask);

// An opaque picture: the canvas laid over a solid background.
Image Flatten(const Canvas& canvas, Rgb background);

std::vector<uint8_t> EncodePng(const Image& image, int compressionLevel = 6);

// Review sheets are laid out with Cairo: an opaque RGB24 surface holding a picture (the caller
// destroys it), and the pixels of such a surface read back.
cairo_surface_t* SurfaceOfImage(const Image& image);
Image ImageOfSurface(cairo_surface_t* surface);
// False with a reason when the bytes are not an 8-bit RGB PNG.
bool DecodePng(const std::vector<uint8_t>& bytes, Image* image, std::string* error);

// Everything wrong with a written pair; empty when it obeys its key's convention.
std::vector<std::string> CheckPair(const Image& picture, const Image& mask, SheetKey key);

// Cases that must pass before any picture is trusted: run by --self-test.
int RunPairSelfTest();
