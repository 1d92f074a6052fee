// The front end's program-wide state.
#include "frontend/frontend.h"
#include "shell/game_state.h"

Integer SpecialMode;
Integer GaugeWidth;
Integer MenuCursor;
std::string MenuItems[11];
std::string SettingsNote;
Integer LogoShipX, LogoX;
Integer ChosenStage = 1;

// Hands each front-end field to the visitor in a fixed order; SettingsNote is not among them.
void VisitFrontendState(StateVisitor& v) {
  v(SpecialMode);
  v(GaugeWidth);
  v(MenuCursor);
  v(MenuItems);
  v(LogoShipX);
  v(LogoX);
  v(ChosenStage);
}
