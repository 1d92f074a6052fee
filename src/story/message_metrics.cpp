// Measures of the message window's type, from the game's own text rasteriser.
#include "story/message_metrics.h"

#include <unordered_map>

#include "host/host.h"
#include "story/scene_layout.h"


int MessageCharWidth(const std::string& character) {
  // The window asks once a frame and the generator thousands of times: keep the answers.
  static std::unordered_map<std::string, int> widths;
  const auto found = widths.find(character);
  if (found != widths.end()) return found->second;
  TextCoverage coverage;
  const int width = RasterizeText(character, MESSAGE_FONT_SIZE, false, coverage) ? coverage.width : 0;
  widths.emplace(character, width);
  return width;
}

int MessageLineHeight() {
  static int height = 0;
  if (height == 0) {
    TextCoverage coverage;
    if (RasterizeText(" ", MESSAGE_FONT_SIZE, false, coverage)) height = coverage.height;
  }
  return height;
}

int MessagePenAfter(const std::string& text, int startX) {
  int x = startX;
  for (const std::string& c : Utf8Characters(text)) x += MessageCharWidth(c);
  return x;
}

std::string PageFitProblem(const std::string& speaker, const std::vector<std::string>& lines) {
  const int limit = MESSAGE_WIDTH - MESSAGE_MARGIN;
  const int nameEnd = MessagePenAfter(" " + speaker, MESSAGE_PAGE_TOP);
  if (nameEnd >= limit) return "the speaker's name \"" + speaker + "\" is too wide";
  for (const std::string& line : lines) {
    const int end = MessagePenAfter(" " + line, 0);
    if (end >= limit)
      return "the line \"" + line + "\" is " + std::to_string(end) + " pixels wide; the window takes " +
             std::to_string(limit - 1);
  }
  const int h = MessageLineHeight();
  const int bottom = MESSAGE_PAGE_TOP + h * static_cast<int>(1 + lines.size());
  if (bottom > PROMPT_Y)
    return "the page has " + std::to_string(lines.size()) + " lines under the name; it ends at y " +
           std::to_string(bottom) + ", below the top of the prompt at " + std::to_string(PROMPT_Y);
  return "";
}
