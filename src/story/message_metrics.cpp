// Measures of the message window's type, from the game's own text rasteriser.
#include "story/message_metrics.h"

#include <unordered_map>

#include "host/host.h"
#include "story/scene_layout.h"
#include "story/story_file.h"


// Answers are kept per character for the life of the program; a character the rasteriser cannot
// draw is stored as width 0 and never tried again.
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
  // Zero means not measured yet, so a failed reading is tried again on the next call.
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

bool MayHangInMargin(const std::string& character) { return character == "、" || character == "。"; }

// Follows the window's Type rule: the pen starts after the indent space, and a character breaks
// when its right edge reaches the limit. A limit of 400 allows an edge at 399, hence limit - 1 in
// the message.
std::string LineFitProblem(const std::string& line) {
  const int limit = MESSAGE_WIDTH - MESSAGE_MARGIN;
  int x = MessageCharWidth(" ");
  for (const std::string& c : Utf8Characters(line)) {
    const int w = MessageCharWidth(c);
    if (x + w >= limit && !MayHangInMargin(c))
      return "the line \"" + line + "\" reaches the margin at \"" + c + "\" (" + std::to_string(x + w) +
             " pixels; the window takes " + std::to_string(limit - 1) + ")";
    x += w;
  }
  return "";
}

std::string PageFitProblem(const std::string& speaker, const std::vector<std::string>& lines) {
  const int limit = MESSAGE_WIDTH - MESSAGE_MARGIN;
  // The speaker's line starts where StartPage puts the pen, at MESSAGE_PAGE_TOP, behind the indent
  // space.
  const int nameEnd = MessagePenAfter(" " + speaker, MESSAGE_PAGE_TOP);
  if (nameEnd >= limit) return "the speaker's name \"" + speaker + "\" is too wide";
  for (const std::string& line : lines) {
    const std::string problem = LineFitProblem(line);
    if (!problem.empty()) return problem;
  }
  const int h = MessageLineHeight();
  const int bottom = MESSAGE_PAGE_TOP + h * static_cast<int>(1 + lines.size());
  if (bottom > PROMPT_Y)
    return "the page has " + std::to_string(lines.size()) + " lines under the name; it ends at y " +
           std::to_string(bottom) + ", below the top of the prompt at " + std::to_string(PROMPT_Y);
  return "";
}

bool StoryPagesFit(const StoryFile& story, const std::string& fileName, std::string& error) {
  if (MessageLineHeight() == 0) {
    error = fileName + ": the game's font cannot be read, so its pages cannot be measured";
    return false;
  }
  auto fail = [&](int line, const std::string& what) {
    error = fileName + " line " + std::to_string(line) + ": " + what;
    return false;
  };
  for (const StoryStep& step : story.steps) {
    const StoryItem* page = nullptr;
    std::vector<std::string> lines;
    // Checks the page gathered so far: the PAGE item's text is the speaker and `lines` holds the
    // printed lines after it; with no page open there is nothing more to check.
    auto close = [&]() {
      if (page == nullptr) return true;
      const std::string problem = PageFitProblem(page->text, lines);
      if (!problem.empty()) return fail(page->fileLine, page->text + "'s page does not fit the window: " + problem);
      return true;
    };
    // Each LINE is measured alone and also kept for its page; any other item closes the open page
    // and opens a new one only if it is a PAGE, so lines after other items are measured alone.
    for (const StoryItem& item : step.items) {
      if (item.kind == StoryItem::LINE) {
        std::string printed;
        // Code segments print nothing, so only text segments count toward the width.
        for (const StorySegment& s : item.segments)
          if (!s.codes) printed += s.text;
        const std::string problem = LineFitProblem(printed);
        if (!problem.empty()) return fail(item.fileLine, problem);
        lines.push_back(printed);
        continue;
      }
      if (!close()) return false;
      page = item.kind == StoryItem::PAGE ? &item : nullptr;
      lines.clear();
    }
    // Closes the step's last page; a page never runs on into the next step.
    if (!close()) return false;
  }
  return true;
}
