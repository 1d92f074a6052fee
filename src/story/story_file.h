// The story file: the words of the game in a plain text form a translator can edit (UTF-8).
// The content generator reads the authored story, breaks its pages into window lines and writes
// d/story.txt in the same form; the game reads that file at start and builds its scripts from it.
// The form is described in STORY_FILE_HEADER below, which heads every written file.
#pragma once

#include <string>
#include <vector>

#include "story/scene_layout.h"

// A piece of a text line: words to print, or a group of markup codes ("D05G13").
struct StorySegment {
  bool codes = false;
  std::string text;
};

// One entry of a message step, in the order the script runs it.
struct StoryItem {
  enum Kind { CODES, PAGE, LINE } kind = LINE;
  std::string text;                    // CODES: the codes; PAGE: the speaker's name
  std::vector<StorySegment> segments;  // LINE: the line's words and inline codes
  int fileLine = 0;
};

// The words of one message step. Difficulty -1 serves every difficulty; 0, 1 or 2 (EXPERT,
// HARD, NORMAL) replaces it on that difficulty.
struct StoryStep {
  int scene = 0, step = 0, difficulty = -1;
  std::vector<StoryItem> items;
  int fileLine = 0;
};

struct StoryFile {
  std::vector<std::string> prologue;  // the opening's fifteen lines
  std::vector<std::string> staff;     // the ten names of the staff roll
  std::string titles[7];              // episode titles 1..6
  std::vector<StoryStep> steps;
};

constexpr int PROLOGUE_LINE_COUNT = 15;
constexpr int STAFF_NAME_COUNT = 10;
constexpr int EPISODE_COUNT = 6;

// Reads the text of a story file. On any fault: false, and `error` names the file and the line
// ("story.txt line 12: ..."). A complete file has every prologue line, staff name, episode
// title and message step of every scene, and ends with its "end" line.
bool ParseStoryFile(const std::string& text, const std::string& fileName, StoryFile& out,
                    std::string& error);
// Writes a story in the file's form, headed by the description of the form.
std::string WriteStoryFile(const StoryFile& story);

// The script of a message step in the window's markup. Text is escaped (a letter the markup
// reads as a code is written \B, \W ...); each page's speaker becomes `speakerPrefix(name)`.
// Pages are joined by the page break @, lines by the line break &.
template <class PrefixFn>
std::string StepMarkup(const StoryStep& step, PrefixFn speakerPrefix);
// Literal text in the markup: every character the window would take for a code is escaped.
std::string EscapeMarkupText(const std::string& text);
// The speaker prefix in the markup: the name in colour 11, then white and a new line.
std::string SpeakerPrefix(const std::string& name);

// Which of the markup's characters are codes, and how many digits each reads.
bool IsMarkupCode(char32_t c);
int MarkupDigits(char32_t c);

const char* const STORY_FILE_HEADER = R"(# ORVANTE ZURAR - the words of the story. UTF-8 text.
#
# How this file is read:
#   - Blank lines and lines starting with # are ignored.
#   - "| text" is a line of words: a line of the message window, a prologue line, a staff name
#     or an episode title. The text after "| " is used whole.
#   - The window starts a new line by itself only where a character would reach its right
#     margin (、 and 。 may hang past it). The content generator has broken every page here into
#     lines that stay clear of it: English at spaces, Japanese between characters where the
#     line-breaking rules allow. A page is its speaker's name and at most three lines, each
#     within the window (about 34 letters or 19 Japanese characters); the game refuses a file
#     with a fuller page or a wider line, naming the line.
#   - prologue / staff / title N (N = 1..6) start the opening's 15 lines, the staff roll's
#     10 names and the title of episode N; their "|" lines follow.
#   - scene N (N = 0..7, or "departure") starts a scene; "step N" one of its message steps,
#     "step N expert" (or hard, normal) a step told only on that difficulty.
#   - "Name:" starts a page spoken by Name; its "|" lines follow.
#   - {codes} is a group of the window's markup codes, alone on a line or inside a "|" line:
#     Dnn scene picture, Mnn music, Snn sound, Gnn screen effect, Fllrr portraits left and
#     right, J0 / J1 show / hide the window, K end the step at once, B / W cyan / white text.
#     A code line after a page's last line runs once the player has turned the page.
#   - The file ends with the line "end"; without it the file is taken as cut short.
#
# What a translation keeps:
#   - The program's own words stay as they are in every language: "EPISODE" and "FINAL" on the
#     title cards, and the staff roll's headings STAFF, STORY, PROGRAM, GRAPHIC, SOUND, MUSIC
#     and ADVISER with its closing lines "THANK YOU FOR PLAYING!" and "PRESENTED BY BRIGHTFERN".
#   - The prologue's 15 lines rise in paragraphs of 2, 3, 2, 3, 3 and 2 lines.
#   - The staff names stand under the headings in order: 1 under STORY, 1 under PROGRAM,
#     1 under GRAPHIC, 3 under SOUND, 3 under MUSIC and 1 under ADVISER.
#   - Every step keeps its codes: the pictures, music and effects run at the same places.
)";

// ---- template body ----

template <class PrefixFn>
std::string StepMarkup(const StoryStep& step, PrefixFn speakerPrefix) {
  std::string out;
  const StoryItem* previous = nullptr;
  for (const StoryItem& item : step.items) {
    const bool afterLine = previous != nullptr && previous->kind == StoryItem::LINE;
    switch (item.kind) {
      case StoryItem::CODES:
        if (afterLine) out += '@';
        out += item.text;
        break;
      case StoryItem::PAGE:
        if (afterLine) out += '@';
        out += speakerPrefix(item.text);
        break;
      case StoryItem::LINE:
        if (afterLine) out += '&';
        for (const StorySegment& s : item.segments) out += s.codes ? s.text : EscapeMarkupText(s.text);
        break;
    }
    previous = &item;
  }
  return out;
}
