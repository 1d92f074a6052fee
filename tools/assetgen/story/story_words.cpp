// The story's words: reads the authored story, breaks every page into window lines with the
// game's own type (the same measures the window's margin rule uses) - English at word
// boundaries, Japanese between characters by the usual line-breaking rules - checks that each
// page fits the message window and that the prologue, staff names and episode titles fit where
// the game draws them, and writes story.txt and story-ja.txt into the data folder.
#include "story_words.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/host.h"
#include "story/message_metrics.h"
#include "story/story_file.h"
#include "types.h"

namespace {

// A word as the window types it: its characters, with code groups glued where they stand.
struct Unit {
  bool codes;
  std::string text;  // one character, or the codes of a group
};
using Word = std::vector<Unit>;

std::string PrintedText(const std::vector<Unit>& units) {
  std::string out;
  for (const Unit& u : units)
    if (!u.codes) out += u.text;
  return out;
}

// The page's words in order, from all its lines (a line's end is a space between words).
std::vector<Word> WordsOf(const std::vector<const StoryItem*>& lines) {
  std::vector<Word> words(1);
  for (const StoryItem* line : lines) {
    for (const StorySegment& s : line->segments) {
      if (s.codes) {
        words.back().push_back({true, s.text});
        continue;
      }
      for (const std::string& c : Utf8Characters(s.text)) {
        if (c == " ") {
          if (!words.back().empty()) words.emplace_back();
        } else {
          words.back().push_back({false, c});
        }
      }
    }
    if (!words.back().empty()) words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

StoryItem LineItem(const std::vector<Unit>& units, int fileLine) {
  StoryItem item;
  item.kind = StoryItem::LINE;
  item.fileLine = fileLine;
  for (const Unit& u : units) {
    if (item.segments.empty() || item.segments.back().codes != u.codes || u.codes)
      item.segments.push_back({u.codes, ""});
    item.segments.back().text += u.text;
  }
  return item;
}

// Japanese breaks between any two characters except before a closing mark, the prolonged sound
// mark or a small kana, and after an opening bracket.
bool NoLineStartsWith(const std::string& c) {
  static const std::vector<std::string> marks = Utf8Characters(
      "、。，．」』）］｝〕〉》】ー～…‥・！？!?),.:;ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ");
  return std::find(marks.begin(), marks.end(), c) != marks.end();
}
bool NoLineEndsWith(const std::string& c) {
  static const std::vector<std::string> marks = Utf8Characters("「『（［｛〔〈《【(");
  return std::find(marks.begin(), marks.end(), c) != marks.end();
}

// The page's characters in order, from all its lines, joined without spaces; code groups stay
// where they stand.
std::vector<Unit> CharactersOf(const std::vector<const StoryItem*>& lines) {
  std::vector<Unit> units;
  for (const StoryItem* line : lines)
    for (const StorySegment& s : line->segments) {
      if (s.codes) {
        units.push_back({true, s.text});
        continue;
      }
      for (const std::string& c : Utf8Characters(s.text)) units.push_back({false, c});
    }
  return units;
}

class Breaker {
 public:
  Breaker(const std::string& source, bool japanese) : source_(source), japanese_(japanese) {}

  bool Fail(int line, const std::string& what) {
    if (line > 0)
      std::fprintf(stderr, "assetgen: %s line %d: %s\n", source_.c_str(), line, what.c_str());
    else
      std::fprintf(stderr, "assetgen: %s: %s\n", source_.c_str(), what.c_str());
    ++failures_;
    return false;
  }
  int failures() const { return failures_; }

  // Breaks a Japanese page by character: each line runs as far as the window's margin rule lets
  // it (、 and 。 may hang), then steps back to the nearest place the breaking rules allow.
  bool BreakJapanese(const StoryItem& page, const std::vector<Unit>& units, std::vector<std::vector<Unit>>& broken) {
    const int limit = MESSAGE_WIDTH - MESSAGE_MARGIN;
    size_t start = 0;
    while (start < units.size()) {
      size_t end = units.size();  // the first unit that would reach the margin
      int x = MessageCharWidth(" ");
      for (size_t i = start; i < units.size(); ++i) {
        if (units[i].codes) continue;
        const int w = MessageCharWidth(units[i].text);
        if (x + w >= limit && !MayHangInMargin(units[i].text)) {
          end = i;
          break;
        }
        x += w;
      }
      size_t cut = end;
      if (end < units.size()) {
        auto printedFrom = [&](size_t i) {  // the first character at or after i
          while (i < units.size() && units[i].codes) ++i;
          return i;
        };
        auto printedBefore = [&](size_t i) {  // the last character before i, or npos
          while (i > start && units[i - 1].codes) --i;
          return i > start ? i - 1 : std::string::npos;
        };
        for (; cut > start; --cut) {
          const size_t next = printedFrom(cut), last = printedBefore(cut);
          if (last == std::string::npos) continue;
          if (next < units.size() && NoLineStartsWith(units[next].text)) continue;
          if (NoLineEndsWith(units[last].text)) continue;
          break;
        }
        if (cut == start) return Fail(page.fileLine, "no place to break a line of " + page.text + "'s page");
      }
      broken.emplace_back(units.begin() + static_cast<long>(start), units.begin() + static_cast<long>(cut));
      start = cut;
    }
    return true;
  }

  // Breaks one page's words into lines that stay clear of the margin, then checks its height.
  void Page(const StoryItem& page, const std::vector<const StoryItem*>& lines, std::vector<StoryItem>& out) {
    const int limit = MESSAGE_WIDTH - MESSAGE_MARGIN;
    std::vector<std::vector<Unit>> broken;
    if (japanese_) {
      if (!BreakJapanese(page, CharactersOf(lines), broken)) return;
      Lines(page, broken, out);
      return;
    }
    std::vector<Unit> current;
    for (const Word& word : WordsOf(lines)) {
      std::vector<Unit> tried = current;
      if (!tried.empty()) tried.push_back({false, " "});
      tried.insert(tried.end(), word.begin(), word.end());
      if (MessagePenAfter(" " + PrintedText(tried), 0) < limit) {
        current = std::move(tried);
      } else if (current.empty()) {
        Fail(page.fileLine, "the word \"" + PrintedText(word) + "\" is wider than the window");
        return;
      } else {
        broken.push_back(std::move(current));
        current = word;
      }
    }
    if (!current.empty()) broken.push_back(std::move(current));
    Lines(page, broken, out);
  }

  void Lines(const StoryItem& page, const std::vector<std::vector<Unit>>& broken, std::vector<StoryItem>& out) {
    std::vector<std::string> printed;
    for (const std::vector<Unit>& line : broken) {
      printed.push_back(PrintedText(line));
      out.push_back(LineItem(line, page.fileLine));
    }
    const std::string problem = PageFitProblem(page.text, printed);
    if (!problem.empty()) Fail(page.fileLine, page.text + "'s page does not fit the window: " + problem);
    ++pages_;
    for (const std::string& p : printed) widest_ = std::max(widest_, MessagePenAfter(" " + p, 0));
  }

  void Step(StoryStep& step) {
    std::vector<StoryItem> out;
    for (size_t i = 0; i < step.items.size();) {
      const StoryItem& item = step.items[i];
      if (item.kind != StoryItem::PAGE) {
        out.push_back(item);
        ++i;
        continue;
      }
      out.push_back(item);
      std::vector<const StoryItem*> lines;
      for (++i; i < step.items.size() && step.items[i].kind == StoryItem::LINE; ++i) lines.push_back(&step.items[i]);
      Page(item, lines, out);
    }
    step.items = std::move(out);
  }

  // A caption drawn in italics at x: it must end inside the 480-pixel screen.
  void Caption(const std::string& what, const std::string& text, int size, int x) {
    TextCoverage coverage;
    if (!RasterizeText(text, size, true, coverage)) {
      Fail(0, "the game's font cannot be read, so the story's words cannot be measured");
      return;
    }
    if (x + coverage.width > 480)
      Fail(0, what + " \"" + text + "\" ends at x " + std::to_string(x + coverage.width) + ", past the screen's 480");
  }

  int pages() const { return pages_; }
  int widest() const { return widest_; }

 private:
  std::string source_;
  bool japanese_;
  int failures_ = 0, pages_ = 0, widest_ = 0;
};

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  text = s.str();
  return true;
}

}  // namespace

namespace {

bool WriteOneStory(const std::string& source, const std::string& path, bool japanese) {
  std::string text, error;
  if (!ReadText(source, text)) {
    std::fprintf(stderr, "assetgen: cannot read the story %s\n", source.c_str());
    return false;
  }
  StoryFile story;
  if (!ParseStoryFile(text, source, story, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return false;
  }
  Breaker breaker(source, japanese);
  if (MessageLineHeight() == 0) return breaker.Fail(0, "the game's font cannot be read");
  for (StoryStep& step : story.steps) breaker.Step(step);
  // Where the game draws the other words: the prologue at x 2 (shadow 2 further), the staff
  // names at x 250, the title cards at their episode's x (shadow 3 further), all in italics.
  for (const std::string& line : story.prologue) breaker.Caption("the prologue line", line, 20, 4);
  for (const std::string& name : story.staff) breaker.Caption("the staff name", name, 20, 252);
  for (int e = 1; e <= EPISODE_COUNT; ++e) {
    breaker.Caption("the title", story.titles[e], 30, TITLE_CARD_X[e] + 3);
    breaker.Caption("the title card", e == 6 ? "FINAL" : "EPISODE " + NumberText(e), 30, TITLE_CARD_X[e] + 3);
  }
  if (breaker.failures()) return false;

  // What is written must read back as the same story.
  const std::string written = WriteStoryFile(story);
  StoryFile check;
  if (!ParseStoryFile(written, path + " (as written)", check, error) || !StoryPagesFit(check, path, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << written;
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("assetgen: %s: %zu message steps, %d pages, widest line %d of %d pixels\n",
              path.c_str(), story.steps.size(), breaker.pages(), breaker.widest(), MESSAGE_WIDTH - MESSAGE_MARGIN - 1);
  return true;
}

}  // namespace

bool WriteStoryWords(const std::string& sourceFolder, const std::string& dataFolder) {
  return WriteOneStory(sourceFolder + "/story.txt", dataFolder + "/story.txt", false) &&
         WriteOneStory(sourceFolder + "/story-ja.txt", dataFolder + "/story-ja.txt", true);
}
