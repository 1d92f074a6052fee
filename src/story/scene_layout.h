// The step layout of the story scenes: where each scene's title card stands and which steps type
// a message. The event scenes run by it, the story file is checked against it, and the content
// generator refuses a story that leaves a message step without words.
#pragma once

// An event scene's steps, in order: its first step, the message steps before the title card,
// the title card and its wait (when it has an episode), the message steps after, the last step.
struct SceneLayout {
  int first;   // the scene's first step
  int before;  // message steps before the title card
  int episode; // episode of the title card, 0: none
  int after;   // message steps after the title card
  constexpr int TitleStep() const { return first + 1 + before; }
  constexpr int FirstMessageAfter() const { return TitleStep() + (episode ? 2 : 0); }
  constexpr int LastStep() const { return FirstMessageAfter() + after; }
  constexpr bool IsMessageStep(int step) const {
    return (step > first && step < TitleStep()) || (step >= FirstMessageAfter() && step < LastStep());
  }
};

//                                        first before episode after
constexpr SceneLayout SCENE_LAYOUTS[8] = {{10,   0,     1,      4},   // before stage 1
                                          {50,   4,     2,      3},   // after stage 1
                                          {100,  2,     3,      5},
                                          {150,  3,     4,      3},
                                          {200,  1,     5,      3},
                                          {250,  3,     6,      4},   // the final episode
                                          {300,  12,    0,      0},   // after stage 6: the ending
                                          {350,  1,     0,      0}};  // after the extra stage
static_assert(SCENE_LAYOUTS[0].LastStep() == 17 && SCENE_LAYOUTS[1].LastStep() == 60 &&
              SCENE_LAYOUTS[2].LastStep() == 110 && SCENE_LAYOUTS[3].LastStep() == 159 &&
              SCENE_LAYOUTS[4].LastStep() == 207 && SCENE_LAYOUTS[5].LastStep() == 260 &&
              SCENE_LAYOUTS[6].LastStep() == 313 && SCENE_LAYOUTS[7].LastStep() == 352);

// The departure scene is story scene 8: a narration, then (not on NORMAL) a conversation.
constexpr int DEPARTURE_SCENE = 8;
constexpr int STORY_SCENES = 9;
constexpr int DEPARTURE_NARRATION_STEP = 21;
constexpr int DEPARTURE_TALK_FIRST = 31, DEPARTURE_TALK_LAST = 33;

// Title card x by episode 1..6.
constexpr int TITLE_CARD_X[7] = {0, 35, 40, 180, 150, 110, 150};

// Whether a story scene types a message at this step.
constexpr bool IsMessageStep(int scene, int step) {
  if (scene >= 0 && scene < 8) return SCENE_LAYOUTS[scene].IsMessageStep(step);
  if (scene == DEPARTURE_SCENE)
    return step == DEPARTURE_NARRATION_STEP || (step >= DEPARTURE_TALK_FIRST && step <= DEPARTURE_TALK_LAST);
  return false;
}

// --- the message window's geometry, as the window types and the generator breaks lines ---
constexpr int MESSAGE_WIDTH = 420, MESSAGE_HEIGHT = 130;
constexpr int MESSAGE_FONT_SIZE = 20;
constexpr int MESSAGE_MARGIN = 10;   // a character that would reach width - margin starts a new line
constexpr int MESSAGE_PAGE_TOP = 2;  // a page starts at (2, 2)
constexpr int PROMPT_X = 200, PROMPT_Y = 105, PROMPT_SIZE = 20;  // the blinking prompt's square
