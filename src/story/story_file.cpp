// Reading and writing the story file. Plain C++ without the game's globals: the content
// generator compiles it too.
#include "story/story_file.h"

#include "story/scene_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "utf8.h"

namespace {

// The index is the difficulty number a StoryStep keeps (0 expert, 1 hard, 2 normal), so Step reads
// a name to its number and WriteStoryFile writes the number back as its name through this same
// order.
const char* const DIFFICULTY_NAMES[3] = {"expert", "hard", "normal"};

// Only spaces and tabs count as blanks here; a line made only of them comes back empty.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// At most four digits and no sign, so atoi cannot overflow and "-1" or "+3" are refused; "12"
// against 1..6 reads but returns false.
bool ReadNumber(const std::string& text, int low, int high, int& out) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::atoi(text.c_str());
  return out >= low && out <= high;
}

// A group of codes as written between braces, spaces allowed; on success `out` holds it
// without spaces.
bool ReadCodes(const std::string& group, std::string& out, std::string& error) {
  // Blanks are dropped first, so "D05 G13" is checked as "D05G13".
  out.clear();
  for (char c : group)
    if (c != ' ' && c != '\t') out += c;
  if (out.empty()) {
    error = "an empty group of codes {}";
    return false;
  }
  for (size_t i = 0; i < out.size();) {
    const char c = out[i];
    // & and @ are markup codes, but a group may not hold them: the line and page breaks come only
    // from the file's "|" lines and pages, which StepMarkup joins.
    if (c == '&' || c == '@' || !IsMarkupCode(static_cast<unsigned char>(c))) {
      error = std::string("\"") + c + "\" is not a code (codes: B W K Dnn Snn Mnn Gnn Jd Fdddd)";
      return false;
    }
    // Each code must be followed by exactly its digit count; "D5" fails because D takes two
    // digits, and the bound test stops the scan at the group's end.
    const int digits = MarkupDigits(static_cast<unsigned char>(c));
    for (int k = 1; k <= digits; ++k)
      if (i + k >= out.size() || out[i + k] < '0' || out[i + k] > '9') {
        error = std::string("the code ") + c + " takes " + std::to_string(digits) + " digit" +
                (digits == 1 ? "" : "s");
        return false;
      }
    if (c == 'F')
      for (size_t side = 0; side < 2; ++side) {
        // F reads two two-digit faces, left then right: "F0312" checks 03 and then 12.
        const int face = (out[i + 1 + 2 * side] - '0') * 10 + (out[i + 2 + 2 * side] - '0');
        if (!IsPortraitFace(face)) {
          error = "F" + out.substr(i + 1, 4) + ": " + std::to_string(face) +
                  " is not a portrait (00 for none; 03..15, 23, 27, 31, 35)";
          return false;
        }
      }
    // Steps over the code and its digits to the next code letter.
    i += 1 + digits;
  }
  return true;
}

// Codes written back with a space between them, for the eye.
std::string SpacedCodes(const std::string& codes) {
  // Relies on `codes` having passed ReadCodes, so each letter's digit count splits it: "D05G13"
  // becomes "D05 G13".
  std::string out;
  for (size_t i = 0; i < codes.size();) {
    const size_t n = 1 + MarkupDigits(static_cast<unsigned char>(codes[i]));
    if (!out.empty()) out += ' ';
    out += codes.substr(i, n);
    i += n;
  }
  return out;
}

// One Parser reads one file: Run feeds each line to Line, which switches section_ and opens and
// closes pages, and Complete checks the whole story once the "end" line has been read.
class Parser {
 public:
  Parser(const std::string& fileName, StoryFile& out, std::string& error)
      : fileName_(fileName), out_(out), error_(error) {}

  bool Run(const std::string& text) {
    // The output is reset first, so nothing from an earlier story stays in it.
    out_ = StoryFile();
    std::vector<std::string> lines;
    // A final newline adds no empty line, since `at` then reaches the text's end.
    for (size_t at = 0; at < text.size();) {
      size_t nl = text.find('\n', at);
      if (nl == std::string::npos) nl = text.size();
      lines.push_back(text.substr(at, nl - at));
      at = nl + 1;
    }
    for (std::string& line : lines) {
      ++lineNo_;
      // Windows line ends are accepted by dropping the carriage return before any check.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!IsUtf8(line)) return Fail("the line is not UTF-8 text");
      if (ended_) {
        // After the end line only blank lines and comments may stand.
        const std::string rest = Trim(line);
        if (!rest.empty() && rest[0] != '#') return Fail("words after the \"end\" line");
        continue;
      }
      if (!Line(line)) return false;
    }
    // Complete runs only on a file that reached its "end" line.
    if (!ended_) return Fail("the file stops without its \"end\" line: it is cut short");
    return Complete();
  }

 private:
  enum Section { NONE, PROLOGUE, STAFF, TITLE, STEP };

  // The line defaults to the one being read; Complete passes the end line or a scene's line
  // instead.
  bool Fail(const std::string& what, int line = -1) {
    error_ = fileName_ + " line " + std::to_string(line < 0 ? lineNo_ : line) + ": " + what;
    return false;
  }

  // Blank and # lines are skipped after trimming, so an indented comment is a comment too.
  bool Line(const std::string& raw) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return true;
    if (line[0] == '|') {
      // The words are taken as they stand after "| " (only trailing blanks are dropped).
      const size_t bar = raw.find('|');
      // The first bar of the raw line is the one Line saw, since the trimmed line starts with it;
      // only one space after it is dropped, so further leading spaces stay in the words.
      std::string words = raw.substr(bar + 1);
      if (!words.empty() && words[0] == ' ') words.erase(0, 1);
      while (!words.empty() && (words.back() == ' ' || words.back() == '\t' || words.back() == '\r')) words.pop_back();
      return Words(words);
    }
    if (line[0] == '{') {
      // Exactly one } and it is last: "{D05} {M01}" is refused, as its first } is not the last
      // character.
      if (line.back() != '}' || line.find('}') != line.size() - 1) return Fail("a code line is one group {...}");
      if (section_ != STEP) return Fail("codes outside a message step");
      StoryItem item;
      item.kind = StoryItem::CODES;
      item.fileLine = lineNo_;
      std::string error;
      if (!ReadCodes(line.substr(1, line.size() - 2), item.text, error)) return Fail(error);
      // A code line closes the open page, so a page with no lines is refused here; Add appends to
      // the last step, which exists because section_ is STEP only after Step has pushed one.
      return ClosePageIfAny() && Add(std::move(item));
    }
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    if (word == "prologue" || word == "staff") {
      if (!rest.empty()) return Fail("\"" + word + "\" stands alone; its lines follow as \"| ...\"");
      if (!ClosePageIfAny()) return false;
      const bool prologue = word == "prologue";
      // Prologue and staff may each appear once; a repeat is refused rather than appended.
      if ((prologue ? seenPrologue_ : seenStaff_)) return Fail("a second " + word + " section");
      (prologue ? seenPrologue_ : seenStaff_) = true;
      section_ = prologue ? PROLOGUE : STAFF;
      return true;
    }
    if (word == "title") {
      if (!ReadNumber(rest, 1, EPISODE_COUNT, title_)) return Fail("\"title N\" takes an episode 1..6");
      if (!ClosePageIfAny()) return false;
      // titleSeen_ is indexed by episode 1..6, its element 0 unused.
      if (titleSeen_[title_]) return Fail("a second title for episode " + rest);
      titleSeen_[title_] = true;
      section_ = TITLE;
      return true;
    }
    if (word == "scene") {
      if (!ClosePageIfAny()) return false;
      // A scene may be named again later; sceneLine_ keeps its latest line for Complete's
      // messages, and section_ NONE makes words wait for a step.
      if (rest == "departure") scene_ = DEPARTURE_SCENE;
      else if (!ReadNumber(rest, 0, 7, scene_)) return Fail("\"scene N\" takes 0..7 or \"departure\"");
      sceneLine_[scene_] = lineNo_;
      section_ = NONE;
      return true;
    }
    if (word == "step") return Step(rest);
    // "end" counts only alone; "end now" falls through to the final failure.
    if (word == "end" && rest.empty()) {
      if (!ClosePageIfAny()) return false;
      ended_ = true;
      endLine_ = lineNo_;
      return true;
    }
    // A speaker line ends with a colon and holds no code group; its page needs at least one "|"
    // line before the next page, step, code line or end.
    if (line.back() == ':' && line.find('{') == std::string::npos) {
      if (section_ != STEP) return Fail("a speaker outside a message step");
      if (!ClosePageIfAny()) return false;
      StoryItem item;
      item.kind = StoryItem::PAGE;
      item.text = Trim(line.substr(0, line.size() - 1));
      item.fileLine = lineNo_;
      if (item.text.empty()) return Fail("a page without its speaker's name");
      pageOpen_ = true;
      pageLines_ = 0;
      pageLine_ = lineNo_;
      return Add(std::move(item));
    }
    return Fail("cannot read \"" + line + "\" (lines of words start with \"| \")");
  }

  // The number must be a message step of the scene's layout: scene 0 has first 10, title card 11
  // with its wait, so its message steps are 13..16 and "step 11" is refused.
  bool Step(const std::string& rest) {
    if (scene_ < 0) return Fail("a step before its scene");
    if (!ClosePageIfAny()) return false;
    const size_t space = rest.find(' ');
    StoryStep step;
    step.scene = scene_;
    step.fileLine = lineNo_;
    if (!ReadNumber(rest.substr(0, space), 0, 999, step.step) || !IsMessageStep(scene_, step.step))
      return Fail("scene " + SceneName(scene_) + " has no message step \"" + rest.substr(0, space) + "\"");
    if (space != std::string::npos) {
      const std::string which = Trim(rest.substr(space + 1));
      // An unknown name leaves the difficulty at -1, which the next line refuses.
      for (int d = 0; d < 3; ++d)
        if (which == DIFFICULTY_NAMES[d]) step.difficulty = d;
      if (step.difficulty < 0) return Fail("a step's difficulty is expert, hard or normal, not \"" + which + "\"");
    }
    // The same step may stand once for every difficulty (-1) and once more for each named one.
    for (const StoryStep& s : out_.steps)
      if (s.scene == step.scene && s.step == step.step && s.difficulty == step.difficulty)
        return Fail("step " + std::to_string(step.step) + " of scene " + SceneName(scene_) +
                    " is written twice (first at line " + std::to_string(s.fileLine) + ")");
    out_.steps.push_back(std::move(step));
    section_ = STEP;
    return true;
  }

  bool Words(const std::string& words) {
    switch (section_) {
      case PROLOGUE:
      case STAFF: {
        if (words.find('{') != std::string::npos) return Fail("codes belong to the scenes");
        std::vector<std::string>& list = section_ == PROLOGUE ? out_.prologue : out_.staff;
        const size_t limit = section_ == PROLOGUE ? PROLOGUE_LINE_COUNT : STAFF_NAME_COUNT;
        // The fixed sizes bound the lists here; Complete then requires them full.
        if (list.size() == limit)
          return Fail(std::string("more than ") + std::to_string(limit) +
                      (section_ == PROLOGUE ? " prologue lines" : " staff names"));
        list.push_back(words);
        return true;
      }
      case TITLE:
        if (words.find('{') != std::string::npos) return Fail("codes belong to the scenes");
        // A title takes exactly one line and it may not be empty.
        if (!out_.titles[title_].empty() || words.empty()) return Fail("an episode title is one line of words");
        out_.titles[title_] = words;
        return true;
      case STEP: {
        if (!pageOpen_) return Fail("words before the page's speaker (\"Name:\")");
        StoryItem item;
        item.kind = StoryItem::LINE;
        item.fileLine = lineNo_;
        if (!Segments(words, item.segments)) return false;
        ++pageLines_;
        return Add(std::move(item));
      }
      case NONE: break;
    }
    return Fail("words outside a section");
  }

  // Splits a line at its code groups: "Go {D05}now" gives the text "Go ", the codes "D05" and the
  // text "now"; a } with no { before it stays in the text.
  bool Segments(const std::string& words, std::vector<StorySegment>& out) {
    size_t at = 0;
    while (at < words.size()) {
      const size_t open = words.find('{', at);
      if (open != at) {
        out.push_back({false, words.substr(at, open == std::string::npos ? std::string::npos : open - at)});
        if (open == std::string::npos) break;
      }
      // A { inside a group is refused by ReadCodes, as it is no code.
      const size_t close = words.find('}', open);
      if (close == std::string::npos) return Fail("a code group without its closing }");
      StorySegment codes{true, ""};
      std::string error;
      if (!ReadCodes(words.substr(open + 1, close - open - 1), codes.text, error)) return Fail(error);
      out.push_back(std::move(codes));
      at = close + 1;
    }
    return true;
  }

  bool ClosePageIfAny() {
    // The fault is reported at the speaker's line, not at the line that closed the page.
    if (pageOpen_ && pageLines_ == 0) return Fail("a page without words", pageLine_);
    pageOpen_ = false;
    return true;
  }

  bool Add(StoryItem item) {
    out_.steps.back().items.push_back(std::move(item));
    return true;
  }

  static std::string SceneName(int scene) {
    return scene == DEPARTURE_SCENE ? "departure" : std::to_string(scene);
  }

  // Counts are exact, and each message step of scenes 0..8 needs a step for every difficulty (-1);
  // a step told only on one difficulty does not count.
  bool Complete() {
    const int endLine = endLine_;
    if (out_.prologue.size() != PROLOGUE_LINE_COUNT)
      return Fail("the prologue has " + std::to_string(out_.prologue.size()) + " lines, it needs " +
                  std::to_string(PROLOGUE_LINE_COUNT), endLine);
    if (out_.staff.size() != STAFF_NAME_COUNT)
      return Fail("the staff roll has " + std::to_string(out_.staff.size()) + " names, it needs " +
                  std::to_string(STAFF_NAME_COUNT), endLine);
    for (int e = 1; e <= EPISODE_COUNT; ++e)
      if (out_.titles[e].empty()) return Fail("episode " + std::to_string(e) + " has no title", endLine);
    for (int scene = 0; scene < STORY_SCENES; ++scene) {
      // Steps 0..999 match the range Step accepts.
      for (int step = 0; step < 1000; ++step) {
        if (!IsMessageStep(scene, step)) continue;
        const bool found = std::any_of(out_.steps.begin(), out_.steps.end(), [&](const StoryStep& s) {
          return s.scene == scene && s.step == step && s.difficulty < 0;
        });
        if (!found)
          return Fail("scene " + SceneName(scene) + " has no words for step " + std::to_string(step),
                      sceneLine_[scene] ? sceneLine_[scene] : endLine);
      }
      // Speakers are counted across all of a scene's steps and difficulties; more than ten
      // distinct names are refused.
      std::set<std::string> speakers;
      for (const StoryStep& s : out_.steps)
        for (const StoryItem& item : s.items)
          if (s.scene == scene && item.kind == StoryItem::PAGE) speakers.insert(item.text);
      if (speakers.size() > 10)
        return Fail("scene " + SceneName(scene) + " has more than ten speakers", sceneLine_[scene]);
    }
    return true;
  }

  // References to the caller's objects: the Parser must not outlive the ParseStoryFile call that
  // makes it.
  const std::string& fileName_;
  StoryFile& out_;
  std::string& error_;
  int lineNo_ = 0;
  Section section_ = NONE;
  int title_ = 0, scene_ = -1, endLine_ = 0;
  bool seenPrologue_ = false, seenStaff_ = false, titleSeen_[7] = {}, ended_ = false;
  bool pageOpen_ = false;
  int pageLines_ = 0, pageLine_ = 0;
  // 0 means the scene has no "scene" line yet; Complete then reports at the end line.
  int sceneLine_[STORY_SCENES] = {};
};

}  // namespace

bool IsMarkupCode(char32_t c) {
  switch (c) {
    case '&': case '@': case 'K': case 'B': case 'W': case 'D':
    case 'S': case 'M': case 'G': case 'J': case 'F': return true;
    default: return false;
  }
}

// Letters that are not codes, and & @ K B W, read no digits.
int MarkupDigits(char32_t c) {
  switch (c) {
    case 'D': case 'S': case 'M': case 'G': return 2;
    case 'J': return 1;
    case 'F': return 4;
    default: return 0;
  }
}

// Each byte is tested alone; UTF-8 bytes of other scripts are 0x80 or above and never match, so
// only ASCII code letters and backslashes get a backslash: "Bob" becomes "\Bob".
std::string EscapeMarkupText(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\\' || IsMarkupCode(static_cast<unsigned char>(c))) out += '\\';
    out += c;
  }
  return out;
}

// With "Ann" this gives "BAnnW&": cyan, the name, white, a line break.
std::string SpeakerPrefix(const std::string& name) { return "B" + EscapeMarkupText(name) + "W&"; }

bool ParseStoryFile(const std::string& text, const std::string& fileName, StoryFile& out,
                    std::string& error) {
  return Parser(fileName, out, error).Run(text);
}

// Writes prologue, staff and titles first, then the steps in stored order; a scene line is written
// each time the scene changes, which the parser accepts again. An empty line of words is written
// as a bare "|", which reads back empty.
std::string WriteStoryFile(const StoryFile& story) {
  std::string out = STORY_FILE_HEADER;
  auto words = [&](const std::string& w) { out += w.empty() ? "|\n" : "| " + w + "\n"; };
  out += "\nprologue\n";
  for (const std::string& line : story.prologue) words(line);
  out += "\nstaff\n";
  for (const std::string& name : story.staff) words(name);
  for (int e = 1; e <= EPISODE_COUNT; ++e) {
    out += "\ntitle " + std::to_string(e) + "\n";
    words(story.titles[e]);
  }
  int scene = -1;
  for (const StoryStep& step : story.steps) {
    if (step.scene != scene) {
      scene = step.scene;
      out += "\nscene " + (scene == DEPARTURE_SCENE ? std::string("departure") : std::to_string(scene)) + "\n";
    }
    out += "\nstep " + std::to_string(step.step);
    if (step.difficulty >= 0) out += std::string(" ") + DIFFICULTY_NAMES[step.difficulty];
    out += "\n";
    for (const StoryItem& item : step.items) {
      switch (item.kind) {
        case StoryItem::CODES: out += "{" + SpacedCodes(item.text) + "}\n"; break;
        case StoryItem::PAGE: out += item.text + ":\n"; break;
        case StoryItem::LINE: {
          std::string line;
          // Inline code groups are written back spaced inside their braces; the parser drops those
          // spaces again.
          for (const StorySegment& s : item.segments) line += s.codes ? "{" + SpacedCodes(s.text) + "}" : s.text;
          words(line);
          break;
        }
      }
    }
  }
  out += "\nend\n";
  return out;
}
