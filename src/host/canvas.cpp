// The host widgets' pixel buffer: boxes, frames and hard-edged text drawn with the game's own
// text rasteriser, and the wrapping of long messages.
#include "host/canvas.h"

#include <algorithm>

#include "host/host.h"
#include "utf8.h"

// Negative sizes become 0, and every call clears all pixels to 0, so earlier drawing is lost.
void Canvas::Resize(int w, int h) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  pixels.assign(static_cast<size_t>(width) * height, 0);
}

// The box is half-open, [x0,x1) by [y0,y1), clipped to the canvas; an inverted or off-canvas box
// fills nothing because the row loop or the run length comes out empty.
void Canvas::Fill(int x0, int y0, int x1, int y1, uint32_t colour) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width);
  y1 = std::min(y1, height);
  for (int y = y0; y < y1; ++y)
    std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width + x0, std::max(x1 - x0, 0), colour);
}

// A one-pixel border inside the box, drawn as four thin fills; the corners are painted twice in
// the same colour.
void Canvas::Frame(int x0, int y0, int x1, int y1, uint32_t colour) {
  Fill(x0, y0, x1, y0 + 1, colour);
  Fill(x0, y1 - 1, x1, y1, colour);
  Fill(x0, y0, x0 + 1, y1, colour);
  Fill(x1 - 1, y0, x1, y1, colour);
}

// Clips columns and rows to the canvas: with x = -3 the picture's first three columns are skipped
// and the copy starts at the canvas's left edge.
void Canvas::Paste(const uint32_t* picture, int w, int h, int x, int y) {
  const int left = std::max(0, -x), right = std::min(w, width - x);
  if (right <= left) return;
  for (int row = std::max(0, -y); row < h && y + row < height; ++row)
    std::copy(picture + static_cast<size_t>(row) * w + left, picture + static_cast<size_t>(row) * w + right,
              pixels.begin() + static_cast<ptrdiff_t>(y + row) * width + x + left);
}

// Only covered pixels take the colour and the background shows through; with showEnd the last
// columns are kept, so a 120-wide text with maxWidth 80 shows columns 40 to 119. Returns the
// columns shown.
int Canvas::Text(int x, int y, const std::string& text, int size, uint32_t colour, int maxWidth,
                 bool showEnd) {
  TextCoverage coverage;
  if (!RasterizeText(text, size, false, coverage)) return 0;
  const int shown = std::clamp(coverage.width, 0, std::max(maxWidth, 0));
  const int skip = showEnd ? coverage.width - shown : 0;
  for (int row = 0; row < coverage.height; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height) continue;
    for (int col = 0; col < shown; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= width) continue;
      if (coverage.bits[static_cast<size_t>(row) * coverage.width + skip + col])
        pixels[static_cast<size_t>(ty) * width + tx] = colour;
    }
  }
  return shown;
}

int TextWidth(const std::string& text, int size) {
  TextCoverage coverage;
  return RasterizeText(text, size, false, coverage) ? coverage.width : 0;
}

namespace {

}  // namespace

// Each '\n' starts a paragraph and '\r' is dropped; within one, characters fill a line greedily
// and break after the last space or '/'.
std::vector<std::string> WrapText(const std::string& text, int size, int maxWidth) {
  std::vector<std::string> lines;
  std::string paragraph;
  auto wrapParagraph = [&](const std::string& p) {
    std::string line;
    size_t breakAt = std::string::npos;  // in `line`: where a break would look best
    for (size_t i = 0; i < p.size();) {
      const size_t n = DecodeUtf8(p, i).length;
      const std::string ch = p.substr(i, n);
      i += n;
      // A line that has no break point breaks just before this character; a lone character wider
      // than maxWidth still gets a line of its own.
      if (!line.empty() && TextWidth(line + ch, size) > maxWidth) {
        if (breakAt != std::string::npos && breakAt > 0) {
          std::string rest = line.substr(breakAt);
          line.erase(breakAt);
          while (!line.empty() && line.back() == ' ') line.pop_back();
          lines.push_back(line);
          line = rest;
        } else {
          lines.push_back(line);
          line.clear();
        }
        breakAt = std::string::npos;
        if (ch == " " && line.empty()) continue;  // no line starts with the space it broke at
      }
      line += ch;
      if (ch == " " || ch == "/") breakAt = line.size();
    }
    // Pushed even when empty, so an empty paragraph or empty text still yields one blank line.
    lines.push_back(line);
  };
  for (char c : text) {
    if (c == '\n') {
      wrapParagraph(paragraph);
      paragraph.clear();
    } else if (c != '\r') {
      paragraph += c;
    }
  }
  wrapParagraph(paragraph);
  return lines;
}
