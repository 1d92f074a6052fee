// The shell's side of the host: window messages dispatched to the game, and the menu bar handed
// to the host's widget. Only the files that talk to the host include this.
#pragma once

#include <vector>

#include "host/host.h"
#include "shell/shell.h"

// Runs one window message: the key handlers, the music timer, a menu click, the close button.
void DispatchEvent(const HostEvent& e);

// The menu bar as the host's widget shows it: every menu and item with its caption, code,
// visibility, enabling and check mark.
std::vector<MenuView> DescribeMenuBar();
// Hands the menu bar to the host when it differs from what the host shows (once a frame), or
// always when asked (the display mode sets the window's size from it).
void PublishMenuBar(bool evenIfUnchanged = false);
// What the host was last handed. It mirrors the window, not the game, so snapshots leave it be.
struct MenuBarShownState {
  const Host* host = nullptr;
  MenuBarState bar;
  int scale = -1;
  int largestScale = -1;
  int language = -1;
  bool operator==(const MenuBarShownState&) const = default;
};
extern MenuBarShownState MenuBarShown;
