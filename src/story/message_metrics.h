// The message window's type as the window prints it: the width each character takes and the
// height of a line. The window's margin rule and the content generator's line breaking both
// measure with these, so a line the generator breaks never meets the margin in the game.
#pragma once

#include <string>
#include <vector>

#include "utf8.h"  // Utf8Characters: the window prints a text character by character
// How far the pen moves when the window prints this one character.
int MessageCharWidth(const std::string& character);
// How far a new line moves the pen down.
int MessageLineHeight();
// Where the pen stands after printing `text` from x = startX.
int MessagePenAfter(const std::string& text, int startX);
// The two marks the window lets hang past its margin rather than start a line with: 、 and 。.
bool MayHangInMargin(const std::string& character);
// Whether the window would type this line (after the indent space) without breaking it itself:
// no character but a hanging mark reaches the margin. Empty when it fits, else what is wrong.
std::string LineFitProblem(const std::string& line);
// Whether a page fits the window as typed: the speaker's line, then the lines of words, each
// starting with the indent space, none reaching the margin, all above the prompt's square.
// Empty when it fits, else what is wrong.
std::string PageFitProblem(const std::string& speaker, const std::vector<std::string>& lines);

struct StoryFile;
// Whether every page of a story file fits the window, as the file's header promises: false with
// `error` naming the file and the line at fault.
bool StoryPagesFit(const StoryFile& story, const std::string& fileName, std::string& error);
