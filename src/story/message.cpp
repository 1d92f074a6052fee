// The message window: types a script one character or code per call, with the markup's colours,
// line and page breaks, pictures, portraits, effects, music and sounds; then waits for the
// confirm button under a blinking prompt.
#include <algorithm>

#include "platform/platform.h"
#include "render/render.h"
#include "shell/counters.h"
#include "story/message_metrics.h"
#include "story/scene_layout.h"
#include "story/story.h"
#include "story/story_file.h"

namespace {

constexpr int CONFIRM = BUTTON_SHOT;  // the SHOT button turns the pages
// The position is an Integer that runs a few characters past the end: a longer script is cut.
constexpr int LONGEST_SCRIPT = 32000;

void Print(Surface& window, const std::string& c) {
  DrawText(window, c, MESSAGE_FONT_SIZE, MessageInk, MessagePenX, MessagePenY, 0);
  MessagePenX += MessageCharWidth(c);
}

void NewLine() {
  MessagePenX = 0;
  MessagePenY += MessageLineHeight();
}

void StartPage(Surface& window) {
  MessagePenX = MessagePenY = MESSAGE_PAGE_TOP;
  Print(window, " ");  // the first line's indent
}

// An ordinary character: a character that would reach the margin starts a new line, except the
// two Japanese stops, which may overhang rather than begin a line.
void Type(Surface& window, const std::string& c) {
  if (MessagePenX + MessageCharWidth(c) >= window.width - MESSAGE_MARGIN && c != "、" && c != "。") {
    NewLine();
    Print(window, " ");
  }
  Print(window, c);
}

// A digit field reads as its leading digits: "5x" is 5, "x5" and a field past the end are 0.
int Field(const std::vector<std::string>& chars, int from, int digits) {
  int value = 0;
  for (int k = 0; k < digits; ++k) {
    const size_t i = static_cast<size_t>(from + k);
    if (i >= chars.size() || chars[i].size() != 1 || chars[i][0] < '0' || chars[i][0] > '9') break;
    value = value * 10 + (chars[i][0] - '0');
  }
  return value;
}

// F: both portraits over the scene picture, framed on DISPLAY; the next effect shows them.
void ShowPortraits(int left, int right) {
  ClearSurface(MASTER[1]);
  BitBlt(MASTER[1], 0, 0, 480, 288, DEMODIS, 0, 0, SRCCOPY);
  DrawPortrait(left, 0);
  DrawPortrait(right, 1);
  FrameScenePanel();
}

// One character or code of the script.
void TypeNext(Surface& window, const std::vector<std::string>& chars) {
  Integer& position = ScriptVars[SCRIPT_NEXT_CHAR];
  if (ScriptVars[SCRIPT_TYPED_LENGTH] < position || static_cast<size_t>(position) > chars.size()) {
    ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_END_WAIT;
    return;
  }
  const int at = position;  // the field after a code starts here (0-based)
  const std::string& c = chars[static_cast<size_t>(at - 1)];
  position = static_cast<Integer>(position + 1);
  if (c.size() != 1) {
    Type(window, c);
    return;
  }
  const char code = c[0];
  position = static_cast<Integer>(position + MarkupDigits(static_cast<unsigned char>(code)));
  switch (code) {
    case '&':
      NewLine();
      Print(window, " ");
      break;
    case '@': ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_PAGE_WAIT; break;
    case 'K': ScriptVars[SCRIPT_WINDOW_STATE] = MESSAGE_END_NOW; break;
    case 'B': MessageInk = 11; break;
    case 'W': MessageInk = 15; break;
    case 'D': ShowScenePicture(Field(chars, at, 2)); break;
    case 'S': PlaySoundEffect(static_cast<Integer>(Field(chars, at, 2))); break;
    case 'M': PlayMusic(static_cast<Integer>(Field(chars, at, 2))); break;
    case 'G': PresentEffect(Field(chars, at, 2)); break;
    case 'J': {
      const int d = Field(chars, at, 1);
      if (d == 0) window.visible = true;
      if (d == 1) window.visible = false;
      break;
    }
    case 'F': ShowPortraits(Field(chars, at, 2), Field(chars, at + 2, 2)); break;
    case '\\':
      // English text needs the letters the markup takes for codes: \B prints a B.
      if (static_cast<size_t>(at) < chars.size()) Type(window, chars[static_cast<size_t>(at)]);
      position = static_cast<Integer>(position + 1);
      break;
    default: Type(window, c); break;
  }
}

void Wait(Surface& window, Integer& state) {
  PollInput();
  if (state == MESSAGE_END_WAIT || state == MESSAGE_PAGE_WAIT) {
    Integer& blink = ScriptVars[SCRIPT_PROMPT_BLINK];
    blink = static_cast<Integer>(blink + 1);
    if (blink > 20) blink = 0;
    DrawBox(window, PROMPT_X, PROMPT_Y, PROMPT_X + 20, PROMPT_Y + 20, PaletteColor(1), true);
    DrawText(window, blink <= 10 ? "▼" : "▽", PROMPT_SIZE, MessageInk, PROMPT_X, PROMPT_Y, 0);
  }
  if (state == MESSAGE_END_NOW || ButtonPressed(CONFIRM)) {
    ClearSurface(window);
    ButtonPrev[CONFIRM] = 1;
    if (state == MESSAGE_PAGE_WAIT) {
      StartPage(window);
      state = MESSAGE_TYPING;
    } else {
      state = MESSAGE_START;
      SceneVars[SCENE_STEP] += 1;
    }
  }
  ButtonPrev[CONFIRM] = ButtonNow[CONFIRM];
}

}  // namespace

void RunMessage(Surface& window) {
  Integer& state = ScriptVars[SCRIPT_WINDOW_STATE];
  switch (state) {
    case MESSAGE_START: {
      ClearSurface(window);
      MessageInk = 15;
      StartPage(window);
      const size_t length = Utf8Characters(ScriptText[1]).size();
      ScriptVars[SCRIPT_NEXT_CHAR] = 1;
      ScriptVars[SCRIPT_TYPED_LENGTH] = static_cast<Integer>(std::min<size_t>(length, LONGEST_SCRIPT));
      state = MESSAGE_TYPING;
      break;
    }
    case MESSAGE_TYPING: TypeNext(window, Utf8Characters(ScriptText[1])); break;
    case MESSAGE_END_WAIT:
    case MESSAGE_PAGE_WAIT:
    case MESSAGE_END_NOW: Wait(window, state); break;
    default: break;
  }
}
