// The story's program-wide state: the script being typed, the scene's speaker prefixes and the
// message window's pen. (The words loaded from story.txt are data of the game, not state.)
#include "shell/game_state.h"
#include "story/story.h"

std::string ScriptText[3];
std::string SpeakerNames[11];
int MessagePenX, MessagePenY, MessageInk = 15;

void VisitStoryState(StateVisitor& v) {
  v(ScriptText);
  v(SpeakerNames);
  v(MessagePenX);
  v(MessagePenY);
  v(MessageInk);
}
