// The story's program-wide state.
#include "shell/game_state.h"
#include "story/story.h"

// The opening and the scenes keep their steps in the shell's shared counters; the story has no
// state of its own yet.
void VisitStoryState(StateVisitor&) {}
