// The sheet loader: any bytes as a picture file of the inventory (the one whose size the header
// claims, if any), decoded and checked as at start-up, then drawn with every raster operation.
#include <cstring>

#include "fuzz_support.h"
#include "render/render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  // The picture whose width and height the header (bytes 16..23) names; TOKU 7 otherwise.
  const SheetPicture* target = &SHEET_PICTURES[6];
  if (size >= 24) {
    const uint32_t w = data[16] << 24 | data[17] << 16 | data[18] << 8 | data[19];
    const uint32_t h = data[20] << 24 | data[21] << 16 | data[22] << 8 | data[23];
    for (const SheetPicture& p : SHEET_PICTURES)
      if (p.width == w && p.height == h) target = &p;
  }
  const std::string name = SheetFileName(target->array, target->index);
  FuzzWriteDataFile("gfx/" + name, data, size);
  std::string error;
  if (LoadSheetPicture(DataFolder + "/gfx", target->array, target->index, target->width,
                       target->height, error)) {
    const Surface& s = *SheetSurface(target->array, target->index);
    for (Rop rop : {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT})
      BitBlt(DISPLAY, -7, 5, s.width + 9, s.height, s, 0, 0, rop);
  }
  FuzzRestoreDataFile("gfx/" + name);
  // The sheet goes back to the generated picture for the next input.
  LoadSheetPicture(DataFolder + "/gfx", target->array, target->index, target->width, target->height,
                   error);
  return 0;
}
