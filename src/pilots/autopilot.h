// The test pilot (--autopilot): installed as a button source, it sets the buttons of stage play
// after every PollInput.
#pragma once

void AutopilotButtons();
