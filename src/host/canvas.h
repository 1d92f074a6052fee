// A plain pixel buffer and the few drawing calls the host's own widgets need (the menu bar and
// the modal boxes): filled and framed boxes, hard-edged text, text measured and wrapped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Canvas {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row

  void Resize(int w, int h);
  // Fills x0 <= x < x1, y0 <= y < y1, clipped to the canvas.
  void Fill(int x0, int y0, int x1, int y1, uint32_t colour);
  // A one-pixel frame just inside the box.
  void Frame(int x0, int y0, int x1, int y1, uint32_t colour);
  // Copies a width x height picture with its top left at (x, y), clipped.
  void Paste(const uint32_t* picture, int w, int h, int x, int y);
  // Draws text with the top of its line at y, at most maxWidth wide; a longer text shows its
  // start, or its end when showEnd (where typing happens). Returns the width drawn.
  int Text(int x, int y, const std::string& text, int size, uint32_t colour, int maxWidth,
           bool showEnd = false);
};

int TextWidth(const std::string& text, int size);
// Splits text into lines no wider than maxWidth: at line breaks, at spaces and after slashes
// where it can, between any two characters where it must (Japanese has no spaces).
std::vector<std::string> WrapText(const std::string& text, int size, int maxWidth);
