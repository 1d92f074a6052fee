// Story: the message window and its markup, the scene pictures, the event scenes between stages,
// the departure scene, the opening attract sequence, and the story's words loaded from story.txt.
#pragma once

#include <string>

#include "render/surface.h"
#include "types.h"

// --- the shared counters as the story screens use them ---
enum StorySceneSlot : int {
  SCENE_STEP = 0,          // step of the story and demo screens; 0: no scene running
  SCENE_OPENING_HOLD = 1,  // frames the opening has held its last picture
};
enum StoryScriptSlot : int {
  SCRIPT_WINDOW_STATE = 0,  // message window state (MessageState below)
  SCRIPT_NEXT_CHAR = 3,     // position of the next character of the script, from 1
  SCRIPT_TYPED_LENGTH = 4,  // length of the script when typing began
  SCRIPT_PROMPT_BLINK = 9,  // frames of the prompt's blink while the window waits
  SCRIPT_EPISODE = 9,       // episode number while a title card is shown
};

// States of the message window.
enum MessageState : Integer {
  MESSAGE_START = 0,     // a new script: clear the window
  MESSAGE_TYPING = 2,    // one character or code per call
  MESSAGE_END_WAIT = 3,  // the script is typed: wait for the confirm button
  MESSAGE_PAGE_WAIT = 4, // a page break: wait for the confirm button
  MESSAGE_END_NOW = 5,   // the script ended itself (K): no wait
};

// --- the message window ---
extern std::string ScriptText[3];     // 1: the script being typed
extern std::string SpeakerNames[11];  // speaker prefixes of the running scene: B name W &
// The window's pen: where the next character is printed, and in which palette colour.
extern int MessagePenX, MessagePenY, MessageInk;

// Types ScriptText(1) into the window, one character or code per call; advances the scene's
// step when the script has ended and, unless it ended itself, the player has confirmed.
void RunMessage(Surface& window);

// --- scene pictures ---
// Builds scene picture n on DEMODIS (and MASTER(1) for the full figure), then the panel for n < 80.
void ShowScenePicture(int n);
// The panel: DEMODIS framed on DISPLAY. It shows with the next presentation effect.
void ShowScenePanel();
// Copies the panel canvas MASTER(1) to DISPLAY inside its white frame.
void FrameScenePanel();

// --- the story's words, read from story.txt at start ---
extern std::string PrologueLines[15];  // the opening's scrolling text
extern std::string StaffNames[10];     // the staff roll's names
extern std::string EpisodeTitles[7];   // the title cards' titles, 1..6
// Reads the story file into the words above and the scenes' scripts; false with `error` naming
// the file and the line at fault.
bool LoadStory(const std::string& path, std::string& error);
// The languages the story is told in (the same numbers as the player's language): English from
// story.txt, Japanese from story-ja.txt.
enum StoryLanguageId : int { STORY_ENGLISH = 0, STORY_JAPANESE = 1 };
// The data folder's story file of a language.
const char* StoryFileName(int language);
// Loads the story of a language from the data folder. A missing translation falls back to the
// English file with one line on stderr; a broken one is refused like the English file.
bool LoadStoryInLanguage(const std::string& folder, int language, std::string& error);
// Builds the script of a scene's message step into ScriptText(1) for the difficulty (empty when
// the story has no words there).
void BuildStepScript(int scene, int step, int difficulty);
// Fills SpeakerNames(from..to) with the prefixes of the scene's speakers, in the order they
// first speak (elements past the last speaker are emptied).
void SetSpeakerNames(int scene, int from, int to);

// --- the scenes ---
// Frees the enemy, shot and blast slots 0..30 and clears the script variables.
void ClearSceneSlots();
// The opening: a craft crosses the stars, a large one shrinks away over the Earth, the
// prologue rises into place; then the title.
void RunOpening();
// The event scene before stage `scene` + 1 (scene 6 leads to the staff roll, 7 after the extra
// stage); resumed 1 for a loaded game.
void RunEventScene(int scene, int resumed);
// The scene after the staff-roll run: the craft flies away, then the ending for the difficulty.
void RunDepartureScene(int difficulty);
