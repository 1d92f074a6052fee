// Reading UTF-8 text one character at a time: the one decoder the fonts, the text layout, the
// story's loader and the dialogs share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Utf8Char {
  char32_t code;  // U+FFFD for a broken sequence
  size_t length;  // bytes taken: 1 for a broken sequence, so reading goes on at the next byte
};

// The character that starts at byte i (i < text.size()). Overlong forms, surrogates, code
// points past U+10FFFF, stray continuation bytes and sequences cut short are broken.
inline Utf8Char DecodeUtf8(std::string_view text, size_t i) {
  constexpr Utf8Char BROKEN{0xFFFD, 1};
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  size_t extra;
  char32_t code;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return BROKEN;
  }
  if (i + extra >= text.size()) return BROKEN;
  for (size_t k = 1; k <= extra; ++k) {
    const uint8_t next = byte(i + k);
    if ((next & 0xC0) != 0x80) return BROKEN;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
  if (code < SMALLEST[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return BROKEN;
  return {code, extra + 1};
}

// True when every character of the text is well formed.
inline bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8(text, i);
    if (c.code == 0xFFFD && c.length == 1) return false;
    i += c.length;
  }
  return true;
}

// The text cut into its characters, each as its bytes (a broken byte stands alone).
inline std::vector<std::string> Utf8Characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = DecodeUtf8(text, i).length;
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// Where the last character of text[0, end) starts (0 for an empty range).
inline size_t Utf8LastCharacterStart(std::string_view text, size_t end) {
  size_t start = end == 0 ? 0 : end - 1;
  while (start > 0 && (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
  return start;
}
