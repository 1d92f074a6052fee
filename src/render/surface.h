// Pixel surfaces and the four raster operations every picture of the game is made with.
#pragma once

#include <cstdint>
#include <vector>

// 0x00RRGGBB. The top byte is always 0, so AND, OR and XOR of two colours stay colours.
using Colour = uint32_t;

constexpr Colour RGB(int r, int g, int b) {
  return (static_cast<Colour>(r & 255) << 16) | (static_cast<Colour>(g & 255) << 8) |
         static_cast<Colour>(b & 255);
}
constexpr Colour WHITE = 0x00FFFFFF;
constexpr Colour BLACK = 0x00000000;
// What a pixel read outside a surface answers: never equal to any colour.
constexpr Colour NO_PIXEL = 0xFFFFFFFF;

// The sixteen console colours 0..15; any other number gives black.
Colour PaletteColor(int n);

struct Surface {
  int width = 0, height = 0;
  Colour background = BLACK;  // what Clear fills with
  std::vector<Colour> pixels;  // width x height, row by row
  std::vector<Colour> picture; // what a clear restores, when it has the surface's size (the
                               // message window keeps its frame); otherwise the background
  bool visible = false;       // shown in the window (MSCREEN, MESWI)
  int left = 0, top = 0;      // position in the window's client area when visible
  // Changes with every write of pixels or picture, to a number no other write has had: two
  // surfaces of the same edition hold the same pixels, so a snapshot copies only what changed.
  uint64_t edition = 0;
  // Only ever looked at, never read by the game's rules (the scroll layers' pictures): while no
  // picture is wanted, writes to it are left out. Not part of the picture; set once at start.
  bool pictureOnly = false;
};

// Gives the surface a new edition; every operation that writes its pixels or picture calls it.
void Touch(Surface& s);
// Before an operation writes pixels: false when the write is to be left out (a picture-only
// surface while no picture is wanted); otherwise the surface is touched.
// (x, y, w, h): the part written, when known.
bool BeginWrite(Surface& s, int x = 0, int y = 0, int w = 1 << 30, int h = 1 << 30);

enum Rop : uint8_t {
  SRCCOPY,    // destination = source
  SRCAND,     // destination = destination AND source
  SRCPAINT,   // destination = destination OR source
  SRCINVERT,  // destination = destination XOR source
};

// Gives a surface a new size; the content becomes the background colour.
void ResizeSurface(Surface& s, int width, int height);
// Fills the whole surface with its background colour, or restores its picture.
void ClearSurface(Surface& s);

// Copies a w x h rectangle. Whatever falls outside the source or the destination is not drawn.
// Source and destination may be the same surface, overlapping: the copy behaves as if the
// source were read whole before writing (the layers scroll by copying onto themselves).
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// A white-key sprite (the mask ORed, then the picture ANDed: the mask turns the shape white and
// the picture's colours go into it) or a black-key one (the mask ANDed cuts a black hole, the
// picture is XORed into it). The same as the two BitBlts, done in one pass.
enum Key : uint8_t { WHITE_KEY, BLACK_KEY };
void KeyBlt(Surface& dst, int x, int y, int w, int h, const Surface& mask, const Surface& picture,
            int sx, int sy, Key key);

// BitBlt(dst, 0, 0, W, H, back, bx, by, SRCCOPY), then KeyBlt(dst, 0, 0, W, H, mask, picture, fx, fy,
// WHITE_KEY) and, when maskCopy is given, BitBlt(*maskCopy, 0, 0, W, H, mask, fx, fy, SRCCOPY), for
// W x H the size of dst, in one pass. Only where each of them covers its destination whole, the
// mask copy has dst's size and no source is a destination; false, with nothing drawn, otherwise.
bool CopyUnderWhiteKey(Surface& dst, const Surface& back, int bx, int by, const Surface& mask,
                       const Surface& picture, int fx, int fy, Surface* maskCopy);

// A copy's rectangle; ClipBlt cuts it to what BitBlt draws, false when that is nothing.
struct BltRect {
  int x, y, w, h, sx, sy;
};
bool ClipBlt(BltRect& r, const Surface& dst, const Surface& src);
// Whether a BitBlt to (0, 0) of w x h from (sx, sy) draws every pixel of the destination.
bool BltCoversWhole(const Surface& dst, int w, int h, const Surface& src, int sx, int sy);

// Scaled copy, nearest neighbour: destination pixel (i, j) takes source pixel
// (sx + i * sw / w, sy + j * sh / h). Clipped like BitBlt.
void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, Rop rop);

// A line between two points, both ends drawn.
void DrawLine(Surface& s, int x1, int y1, int x2, int y2, Colour c);
// The rectangle between two corners (both inclusive): outline, or filled.
void DrawBox(Surface& s, int x1, int y1, int x2, int y2, Colour c, bool filled);

void SetPixelV(Surface& s, int x, int y, Colour c);
// NO_PIXEL outside the surface.
Colour GetPixel(const Surface& s, int x, int y);
