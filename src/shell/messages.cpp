// Window messages: the key handlers, the music timer, menu clicks and the close button run here,
// and only here (the frame loop and every wait call ProcessMessages).
#include "host/host.h"
#include "platform/platform.h"
#include "shell/replay.h"
#include "shell/shell.h"
#include "shell/window.h"

void DispatchEvent(const HostEvent& e) {
  switch (e.type) {
    case HostEvent::KEY_DOWN:
      SetKeyHeld(e.code, true);
      HandleKeyDown(e.code);
      break;
    case HostEvent::KEY_UP:
      SetKeyHeld(e.code, false);
      HandleKeyUp(e.code);
      break;
    case HostEvent::TIMER: RestartMusicIfStopped(); break;
    case HostEvent::MENU: HandleMenuClick(e.code); break;
    case HostEvent::CLOSE: ExitGame(0); break;
  }
}

void ProcessMessages() {
  HostEvent e;
  while (TheHost->PollEvent(e)) {
    // While a recording plays, the keyboard and the menus are the recording's.
    const bool input = e.type == HostEvent::KEY_DOWN || e.type == HostEvent::KEY_UP ||
                       e.type == HostEvent::MENU;
    if (input && Replay::Playing()) continue;
    if (e.type != HostEvent::TIMER) Replay::Record(e);
    DispatchEvent(e);
  }
  while (Replay::NextDue(e)) DispatchEvent(e);
}
