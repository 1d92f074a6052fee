// The menu bar widget of the SDL host: the strip of top-level menus above the client area, their
// dropdowns and submenus, check marks and greyed items, driven by the mouse. It knows nothing of
// SDL: the host hands it pointer positions in window pixels at scale 1 and draws it on a canvas.
#pragma once

#include <vector>

#include "host/canvas.h"
#include "host/host.h"

class MenuBarWidget {
 public:
  // Takes the game's description of the menus for a window of this width; the area below the
  // strip is `pictureHeight` high (dropdowns stay inside it). True when the strip's height changed.
  bool SetMenu(const std::vector<MenuView>& top, int width, int pictureHeight);
  // Height of the strip: one row per line of top-level menus, 0 when none is visible.
  int Height() const { return height_; }
  bool IsOpen() const { return !openPath_.empty(); }

  // Draws the strip into the top rows of the canvas and the open dropdowns over the picture.
  void Draw(Canvas& canvas) const;

  // The pointer moved to (x, y); true when the widget looks different now.
  bool PointerMoved(int x, int y);
  // The pointer left the window; true when the widget looks different now.
  bool PointerLeft();
  // A press of the main mouse button at (x, y).
  struct Press {
    bool redraw = false;  // the widget looks different now
    int code = 0;         // the MENU code of the item chosen, 0 for none
  };
  Press Click(int x, int y);
  // Closes every dropdown; true when one was open.
  bool Close();
  // Where top-level menu `index` shows its caption (the middle of its place); false when it is
  // not shown.
  bool PlaceOf(int index, int& x, int& y) const;

 private:
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  };
  struct Row {
    int item;  // index into the panel's menu items
    Rect box;
  };
  struct Panel {
    const MenuView* menu;  // whose items the panel lists
    Rect box;
    std::vector<Row> rows;
  };

  void Layout();
  // The dropdowns along the open path, the top-level one first.
  std::vector<Panel> OpenPanels() const;
  Panel PanelFor(const MenuView& menu, int x, int y, const Rect* parent) const;
  static bool Opens(const MenuView& m) { return m.enabled && !m.items.empty(); }

  std::vector<MenuView> top_;
  std::vector<std::pair<int, Rect>> slots_;  // visible top-level menus and their places
  int width_ = 0, pictureHeight_ = 0, height_ = 0;
  // The open path: the chosen top-level menu, then the item whose submenu is open in each panel.
  std::vector<int> openPath_;
  int hoverTop_ = -1;                    // top-level menu under the pointer
  int hoverPanel_ = -1, hoverItem_ = -1;  // dropdown row under the pointer
};
