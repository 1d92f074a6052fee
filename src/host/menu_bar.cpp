// The menu bar widget: lays the visible top-level menus out in rows across the window, opens
// their dropdowns and submenus under the pointer, and draws them in the game's colours.
#include "host/menu_bar.h"

#include <algorithm>

namespace {

constexpr int TEXT_SIZE = 14;
constexpr int ROW_HEIGHT = 22;      // one line of the strip, and one row of a dropdown
constexpr int SLOT_PADDING = 8;     // left and right of a top-level caption
constexpr int STRIP_LEFT = 2;
constexpr int PANEL_PADDING = 3;    // above the first and below the last row of a dropdown
constexpr int CHECK_COLUMN = 20;    // room for the check mark left of an item's caption
constexpr int ARROW_COLUMN = 28;    // room for the submenu arrow right of it
constexpr int PANEL_MIN_WIDTH = 90;
constexpr int SUBMENU_OVERLAP = 3;  // a submenu sits a little over its parent, as usual

// A dark blue-grey bar with white writing, like the game's own status line.
constexpr uint32_t BAR = 0x2A3142, BAR_EDGE = 0x141822, PANEL = 0x232A39, PANEL_EDGE = 0x7A88A8,
                   HIGHLIGHT = 0x4A6A9E, WRITING = 0xFFFFFF, GREYED = 0x7A8294;

// Where text of TEXT_SIZE starts vertically inside a row: its line box centred.
int TextTop() {
  static const int top = [] {
    TextCoverage line;
    RasterizeText("", TEXT_SIZE, false, line);
    return std::max(0, (ROW_HEIGHT - line.height) / 2);
  }();
  return top;
}

void DrawCheckMark(Canvas& c, int x, int y, uint32_t colour) {
  static const int ROWS[10] = {3, 4, 5, 6, 5, 4, 3, 2, 1, 0};  // a tick 10 wide, 8 high
  for (int i = 0; i < 10; ++i) c.Fill(x + i, y + ROWS[i], x + i + 1, y + ROWS[i] + 2, colour);
}

void DrawSubmenuArrow(Canvas& c, int x, int y, uint32_t colour) {
  for (int i = 0; i < 4; ++i) c.Fill(x + i, y + i, x + i + 1, y + 7 - i, colour);
}

}  // namespace

bool MenuBarWidget::SetMenu(const std::vector<MenuView>& top, int width, int pictureHeight) {
  const int oldHeight = height_;
  top_ = top;
  width_ = width;
  pictureHeight_ = pictureHeight;
  Layout();
  // Keep what is open as long as it still can be; a menu that went away or was disabled closes.
  if (!openPath_.empty()) {
    const int t = openPath_[0];
    if (t < 0 || t >= static_cast<int>(top_.size()) || !top_[t].visible || !top_[t].enabled) {
      openPath_.clear();
    } else {
      const MenuView* node = &top_[t];
      for (size_t k = 1; k < openPath_.size(); ++k) {
        const int i = openPath_[k];
        if (i < 0 || i >= static_cast<int>(node->items.size()) || !node->items[i].visible ||
            !Opens(node->items[i])) {
          openPath_.resize(k);
          break;
        }
        node = &node->items[i];
      }
    }
  }
  hoverTop_ = hoverPanel_ = hoverItem_ = -1;
  return height_ != oldHeight;
}

void MenuBarWidget::Layout() {
  slots_.clear();
  int x = STRIP_LEFT, row = 0;
  for (int i = 0; i < static_cast<int>(top_.size()); ++i) {
    if (!top_[i].visible) continue;
    const int w = TextWidth(top_[i].caption, TEXT_SIZE) + 2 * SLOT_PADDING;
    // Menus that do not fit the window's width go on to another line, as window menus do.
    if (x + w > width_ && x > STRIP_LEFT) {
      ++row;
      x = STRIP_LEFT;
    }
    slots_.push_back({i, Rect{x, row * ROW_HEIGHT, w, ROW_HEIGHT}});
    x += w;
  }
  height_ = slots_.empty() ? 0 : (row + 1) * ROW_HEIGHT;
}

MenuBarWidget::Panel MenuBarWidget::PanelFor(const MenuView& menu, int x, int y,
                                             const Rect* parent) const {
  Panel panel{&menu, {}, {}};
  int textWidth = 0, rows = 0;
  for (const MenuView& item : menu.items) {
    if (!item.visible) continue;
    textWidth = std::max(textWidth, TextWidth(item.caption, TEXT_SIZE));
    ++rows;
  }
  const int w = std::max(PANEL_MIN_WIDTH, CHECK_COLUMN + textWidth + ARROW_COLUMN);
  const int h = rows * ROW_HEIGHT + 2 * PANEL_PADDING;
  // A dropdown stays inside the window: a submenu with no room on the right opens to the left.
  if (x + w > width_) x = parent ? parent->x - w + SUBMENU_OVERLAP : width_ - w;
  x = std::max(0, x);
  y = std::max(0, std::min(y, height_ + pictureHeight_ - h));
  panel.box = Rect{x, y, w, h};
  int r = 0;
  for (int i = 0; i < static_cast<int>(menu.items.size()); ++i) {
    if (!menu.items[i].visible) continue;
    panel.rows.push_back({i, Rect{x + 1, y + PANEL_PADDING + r * ROW_HEIGHT, w - 2, ROW_HEIGHT}});
    ++r;
  }
  return panel;
}

std::vector<MenuBarWidget::Panel> MenuBarWidget::OpenPanels() const {
  std::vector<Panel> panels;
  if (openPath_.empty()) return panels;
  const int t = openPath_[0];
  if (!Opens(top_[t])) return panels;  // a chosen menu without items has nothing to drop down
  for (const auto& [index, slot] : slots_)
    if (index == t) panels.push_back(PanelFor(top_[t], slot.x, slot.y + slot.h, nullptr));
  for (size_t k = 1; k < openPath_.size() && !panels.empty(); ++k) {
    const Panel& parent = panels.back();
    const MenuView& menu = parent.menu->items[openPath_[k]];
    const Row* row = nullptr;
    for (const Row& r : parent.rows)
      if (r.item == openPath_[k]) row = &r;
    if (row == nullptr) break;
    const Rect parentBox = parent.box;
    panels.push_back(PanelFor(menu, parentBox.x + parentBox.w - SUBMENU_OVERLAP,
                              row->box.y - PANEL_PADDING, &parentBox));
  }
  return panels;
}

void MenuBarWidget::Draw(Canvas& canvas) const {
  if (height_ > 0) {
    canvas.Fill(0, 0, canvas.width, height_, BAR);
    canvas.Fill(0, height_ - 1, canvas.width, height_, BAR_EDGE);
    for (const auto& [i, slot] : slots_) {
      const MenuView& menu = top_[i];
      const bool chosen = !openPath_.empty() && openPath_[0] == i;
      if (menu.enabled && (chosen || hoverTop_ == i))
        canvas.Fill(slot.x, slot.y + 1, slot.x + slot.w, slot.y + slot.h - 1, HIGHLIGHT);
      canvas.Text(slot.x + SLOT_PADDING, slot.y + TextTop(), menu.caption, TEXT_SIZE,
                  menu.enabled ? WRITING : GREYED, slot.w);
    }
  }
  const std::vector<Panel> panels = OpenPanels();
  for (int k = 0; k < static_cast<int>(panels.size()); ++k) {
    const Panel& panel = panels[k];
    const Rect& b = panel.box;
    canvas.Fill(b.x, b.y, b.x + b.w, b.y + b.h, PANEL);
    canvas.Frame(b.x, b.y, b.x + b.w, b.y + b.h, PANEL_EDGE);
    for (const Row& row : panel.rows) {
      const MenuView& item = panel.menu->items[row.item];
      const bool onPath = k + 1 < static_cast<int>(openPath_.size()) && openPath_[k + 1] == row.item;
      const bool pointed = hoverPanel_ == k && hoverItem_ == row.item;
      const Rect& r = row.box;
      if (item.enabled && (onPath || pointed)) canvas.Fill(r.x, r.y, r.x + r.w, r.y + r.h, HIGHLIGHT);
      const uint32_t colour = item.enabled ? WRITING : GREYED;
      if (item.checked) DrawCheckMark(canvas, r.x + 5, r.y + 6, colour);
      canvas.Text(r.x + CHECK_COLUMN, r.y + TextTop(), item.caption, TEXT_SIZE, colour,
                  r.w - CHECK_COLUMN);
      if (!item.items.empty()) DrawSubmenuArrow(canvas, r.x + r.w - 12, r.y + 6, colour);
    }
  }
}

bool MenuBarWidget::PointerMoved(int x, int y) {
  const int oldTop = hoverTop_, oldPanel = hoverPanel_, oldItem = hoverItem_;
  const std::vector<int> oldPath = openPath_;
  hoverTop_ = hoverPanel_ = hoverItem_ = -1;
  const std::vector<Panel> panels = OpenPanels();
  bool inPanel = false;
  // The last submenu lies on top of the others.
  for (int k = static_cast<int>(panels.size()) - 1; k >= 0 && !inPanel; --k) {
    if (!panels[k].box.Contains(x, y)) continue;
    inPanel = true;
    for (const Row& row : panels[k].rows) {
      if (!row.box.Contains(x, y)) continue;
      hoverPanel_ = k;
      hoverItem_ = row.item;
      // Pointing at an item opens its submenu and closes any other one deeper down.
      openPath_.resize(k + 1);
      if (Opens(panels[k].menu->items[row.item])) openPath_.push_back(row.item);
    }
  }
  if (!inPanel) {
    for (const auto& [i, slot] : slots_) {
      if (!slot.Contains(x, y)) continue;
      hoverTop_ = i;
      // With a menu open, pointing at another top-level menu moves there.
      if (!openPath_.empty() && openPath_[0] != i && top_[i].enabled) openPath_ = {i};
    }
  }
  return oldTop != hoverTop_ || oldPanel != hoverPanel_ || oldItem != hoverItem_ ||
         oldPath != openPath_;
}

bool MenuBarWidget::PointerLeft() {
  const bool changed = hoverTop_ != -1 || hoverPanel_ != -1;
  hoverTop_ = hoverPanel_ = hoverItem_ = -1;
  return changed;
}

MenuBarWidget::Press MenuBarWidget::Click(int x, int y) {
  const std::vector<Panel> panels = OpenPanels();
  for (int k = static_cast<int>(panels.size()) - 1; k >= 0; --k) {
    if (!panels[k].box.Contains(x, y)) continue;
    for (const Row& row : panels[k].rows) {
      if (!row.box.Contains(x, y)) continue;
      const MenuView& item = panels[k].menu->items[row.item];
      if (!item.enabled) return {};
      if (!item.items.empty()) {
        openPath_.resize(k + 1);
        openPath_.push_back(row.item);
        return {true, 0};
      }
      Close();
      return {true, item.code};
    }
    return {};  // the dropdown's edge
  }
  for (const auto& [i, slot] : slots_) {
    if (!slot.Contains(x, y)) continue;
    const MenuView& menu = top_[i];
    if (!menu.enabled) return {Close(), 0};
    if (Opens(menu)) {
      // A second click on an open menu closes it.
      if (!openPath_.empty() && openPath_[0] == i) return {Close(), 0};
      openPath_ = {i};
      return {true, 0};
    }
    Close();
    return {true, menu.code};
  }
  return {Close(), 0};  // a click anywhere else closes the menus
}

bool MenuBarWidget::Close() {
  const bool wasOpen = !openPath_.empty();
  openPath_.clear();
  return wasOpen;
}

bool MenuBarWidget::PlaceOf(int index, int& x, int& y) const {
  for (const auto& [i, slot] : slots_) {
    if (i != index) continue;
    x = slot.x + slot.w / 2;
    y = slot.y + slot.h / 2;
    return true;
  }
  return false;
}
