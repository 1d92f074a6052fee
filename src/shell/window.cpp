// The main window: its menu bar (state, captions, what the host is shown) and menu handlers,
// the wait dialog, the caption, the cursor, the window scale and the switch to full screen.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "shell/test_hooks.h"
#include "shell/words.h"

namespace {

// Checks item `value` of a menu of n items and unchecks the others; a value outside checks none.
template <int N>
void CheckOnly(bool (&items)[N], int value) {
  for (int i = 0; i < N; ++i) items[i] = (i == value);
}
}  // namespace

// --- the menu bar's words ---
namespace {

constexpr const char* DIFFICULTY_ITEMS[3] = {"EXPERT", "HARD", "NORMAL"};

// The top-level menus in the order of the bar, with their captions. The scale sits beside full
// screen and shows with it.
struct TopMenu {
  MenuTop menu;
  WordId caption;
  int code;  // 0: opens its items
};
constexpr TopMenu TOP_MENUS[] = {
    {MENU_OP1, WORD_DIFFICULTY, 0},
    {MENU_WAITSET, WORD_WAIT, ITEM_WAITSET},
    {MENU_OOMENU, WORD_OPTIONS, 0},
    {MENU_OPMUTE, WORD_INVINCIBLE, ITEM_OPMUTE},
    {MENU_OPATARI, WORD_HIT_BOXES, ITEM_OPATARI},
    {MENU_SCRENNOPI, WORD_FULL_SCREEN, ITEM_SCRENNOPI},
    {MENU_SCRENNOPI, WORD_SCALE, ITEM_SCALE},
    {MENU_RSET, WORD_RESET, ITEM_RSET},
    {MENU_QUIT, WORD_QUIT, ITEM_QUIT},
};

MenuView Item(const std::string& caption, int code, bool checked = false) {
  MenuView v;
  v.caption = caption;
  v.code = code;
  v.checked = checked;
  return v;
}

// A submenu of choices: item i sends firstCode + i and carries check mark i.
template <int N>
MenuView Choices(const std::string& caption, int firstCode, const char* const* captions,
                 const bool (&checks)[N], bool enabled = true) {
  MenuView v = Item(caption, 0);
  v.enabled = enabled;
  for (int i = 0; i < N; ++i) v.items.push_back(Item(captions[i], firstCode + i, checks[i]));
  return v;
}

MenuView OptionsMenu() {
  const char* const onOff[2] = {Word(WORD_ON), Word(WORD_OFF)};
  const char* guarderWeapons[8];
  const char* shipWeapons[8];
  for (int i = 0; i < 8; ++i) {
    guarderWeapons[i] = Word(static_cast<WordId>(WORD_GUARDER_WEAPON_1 + i));
    shipWeapons[i] = Word(static_cast<WordId>(WORD_SHIP_WEAPON_0 + i));
  }
  MenuView v;
  v.items.push_back(Choices(Word(WORD_MUSIC), ITEM_MUSWI, onOff, MenuBar.checkMUSWI, MenuBar.enabledMusic));
  v.items.push_back(Choices(Word(WORD_SOUND_EFFECTS), ITEM_SOSWI, onOff, MenuBar.checkSOSWI, MenuBar.enabledSound));
  v.items.push_back(Choices(Word(WORD_DEMO), ITEM_DESW, onOff, MenuBar.checkDESW));
  v.items.push_back(Choices(Word(WORD_GUARDERS_HELD), ITEM_SERISW, onOff, MenuBar.checkSERISW));
  const bool unchecked[8] = {};
  v.items.push_back(Choices(Word(WORD_GUARDER_WEAPON), ITEM_OWEPN + 1, guarderWeapons, unchecked));
  v.items.push_back(Choices(Word(WORD_SHIP_WEAPON), ITEM_OWEPN2, shipWeapons, unchecked));
  return v;
}

}  // namespace

std::vector<MenuView> DescribeMenuBar() {
  std::vector<MenuView> bar;
  for (const TopMenu& top : TOP_MENUS) {
    MenuView v;
    if (top.menu == MENU_OP1)
      v = Choices("", ITEM_NALV, DIFFICULTY_ITEMS, MenuBar.checkNALV);
    else if (top.menu == MENU_OOMENU)
      v = OptionsMenu();
    v.caption = Word(top.caption);
    v.code = top.code;
    v.visible = MenuBar.visible[top.menu];
    v.enabled = MenuBar.enabled[top.menu];
    if (top.code == ITEM_SCALE) {
      // The caption shows the scale in use; the item is live exactly when a click would change
      // it, judged by the same rule the click follows.
      if (WindowScale > 0) v.caption += " ×" + std::to_string(WindowScale);
      const int largest = TheHost->LargestWindowScale();
      v.enabled = largest >= 1 && NextWindowScale(WindowScale, largest) != WindowScale;
    }
    bar.push_back(std::move(v));
  }
  return bar;
}

void PublishMenuBar(bool evenIfUnchanged) {
  // The host's menu is rebuilt only when something it shows has changed. The desktop can change
  // under the window (another monitor, a panel, back from full screen), and with it whether the
  // scale item has a choice to offer.
  const MenuBarShownState now{TheHost, MenuBar, WindowScale, TheHost->LargestWindowScale(), Language};
  if (!evenIfUnchanged && MenuBarShown == now) return;
  TheHost->SetMenu(DescribeMenuBar());
  MenuBarShown = now;
}

// --- window scale ---
int WindowScaleToUse(int remembered, int largestFit) {
  const int fits = std::clamp(largestFit, 1, 3);
  // A scale remembered from a bigger desktop would put the window's top off this one.
  if (remembered >= 1 && remembered <= 3) return std::min(remembered, fits);
  return fits;
}

int NextWindowScale(int current, int largestFit) {
  int next = current;
  for (int step = 0; step < 3; ++step) {
    next = next % 3 + 1;
    if (next == 1 || next <= largestFit) return next;
  }
  return 1;
}

namespace {

// Shows the window at the remembered scale where it fits, choosing one on first start. A
// remembered scale that does not fit is shown smaller but kept, for a bigger desktop; one asked
// for on the command line holds for the run. A host without a scalable window (headless runs)
// leaves the remembered choice alone.
void ApplyWindowScale() {
  const int largest = TheHost->LargestWindowScale();
  if (largest < 1) return;
  if (Settings[SETTING_WINDOW_SCALE] < 1 || Settings[SETTING_WINDOW_SCALE] > 3) Settings[SETTING_WINDOW_SCALE] = static_cast<Integer>(WindowScaleToUse(0, largest));
  const bool asked = TestHooks::Asked.windowScale > 0;
  WindowScale = asked ? Settings[SETTING_WINDOW_SCALE] : WindowScaleToUse(Settings[SETTING_WINDOW_SCALE], largest);
  TheHost->SetWindowScale(WindowScale);
}

}  // namespace

bool StepWindowScale(int step) {
  const int largest = TheHost->LargestWindowScale();
  const int next = WindowScale + step;
  if (largest < 1 || next < 1 || next > std::min(largest, 3)) return false;
  Settings[SETTING_WINDOW_SCALE] = static_cast<Integer>(next);
  WindowScale = next;
  // In full screen the choice waits for the window to come back.
  if (!FullScreenShown) TheHost->SetWindowScale(WindowScale);
  return true;
}

namespace {

void ChangeWindowScale() {
  const int largest = TheHost->LargestWindowScale();
  if (largest < 1) return;
  Settings[SETTING_WINDOW_SCALE] = static_cast<Integer>(NextWindowScale(WindowScale, largest));
  WindowScale = Settings[SETTING_WINDOW_SCALE];
  TheHost->SetWindowScale(WindowScale);
}

}  // namespace

void SyncMenuChecks() {
  CheckOnly(MenuBar.checkNALV, Settings[SETTING_DIFFICULTY]);
  CheckOnly(MenuBar.checkMUSWI, Settings[SETTING_MUSIC_OFF]);
  CheckOnly(MenuBar.checkSOSWI, Settings[SETTING_SOUND_OFF]);
  CheckOnly(MenuBar.checkDESW, Settings[SETTING_SCENES_SKIPPED]);
  CheckOnly(MenuBar.checkSERISW, Settings[SETTING_GUARDERS_FREE]);
}

void SetCaption(const std::string& caption) {
  WindowCaption = caption;
  TheHost->SetCaption(caption);
}

void ShowCursor(bool show) {
  CursorCounter += show ? 1 : -1;
  TheHost->ShowMouseCursor(CursorCounter >= 0);
}

void SetClientSize(int width, int height) { TheHost->SetClientSize(width, height); }

void SetDisplayMode(Integer screen) {
  if (screen == 0) {
    SetCaption("");
    TheHost->SetFullScreen(true);
    FullScreenShown = true;
    for (bool& v : MenuBar.visible) v = false;
    PublishMenuBar(true);
    MSCREEN.left = 80;
    MSCREEN.top = 0;
    MESWI.left = 110;
    MESWI.top = 300;
    Settings[SETTING_CURSOR] = 0;
  } else if (screen == 1) {
    TheHost->SetFullScreen(false);
    FullScreenShown = false;
    SetCaption("ORVANTE ZURAR");
    MenuBar.visible[MENU_RSET] = MenuBar.visible[MENU_QUIT] = MenuBar.visible[MENU_SCRENNOPI] = true;
    if (TestSwitches[SWITCH_TEST_MODE] == -1) {
      for (MenuTop m : {MENU_OPMUTE, MENU_OPATARI, MENU_OP1, MENU_WAITSET, MENU_OOMENU})
        MenuBar.visible[m] = true;
    }
    // The strip's height and the scale set the window's size, so both come before it.
    PublishMenuBar(true);
    ApplyWindowScale();
    PublishMenuBar();
    MESWI.left = 30;
    MESWI.top = 300;
    MSCREEN.left = 0;
    MSCREEN.top = 0;
    SetClientSize(480, 499);
    TheHost->CenterWindow();
    Settings[SETTING_CURSOR] = 1;
    ShowCursor(true);
  }
}

double LeadingNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  size_t j = i;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  bool digits = false, dot = false;
  for (; j < text.size(); ++j) {
    const char c = text[j];
    if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
    else if (c == '.' && !dot) dot = true;
    else break;
  }
  if (!digits) return 0.0;
  return std::strtod(text.substr(i, j - i).c_str(), nullptr);
}

void RunWaitDialog() {
  const Integer remembered = FrameWait;
  std::string answer;
  // A cancelled dialog keeps the wait: reading it as 0 would run the game flat out.
  if (!TheHost->InputBox(Word(WORD_WAIT_PROMPT), Word(WORD_WAIT_TITLE), "30", answer)) {
    FrameWait = remembered;
    return;
  }
  const double v = LeadingNumber(answer);
  if (v >= 0 && v <= 1000) {
    FrameWait = static_cast<Integer>(nearest(v));
    SetCaption("ORVANTE:" + NumberText(FrameWait) + " fps");
  } else {
    TheHost->MessageBox(Word(WORD_WAIT_RANGE), Word(WORD_WAIT_TITLE));
  }
}

void HandleMenuClick(int item) {
  if (item >= ITEM_NALV && item <= ITEM_NALV + 2) {
    Difficulty = static_cast<Integer>(item - ITEM_NALV);
    CheckOnly(MenuBar.checkNALV, Difficulty);
  } else if (item >= ITEM_MUSWI && item <= ITEM_MUSWI + 1) {
    Settings[SETTING_MUSIC_OFF] = static_cast<Integer>(item - ITEM_MUSWI);
    CheckOnly(MenuBar.checkMUSWI, Settings[SETTING_MUSIC_OFF]);
  } else if (item >= ITEM_SOSWI && item <= ITEM_SOSWI + 1) {
    Settings[SETTING_SOUND_OFF] = static_cast<Integer>(item - ITEM_SOSWI);
    CheckOnly(MenuBar.checkSOSWI, Settings[SETTING_SOUND_OFF]);
  } else if (item >= ITEM_DESW && item <= ITEM_DESW + 1) {
    Settings[SETTING_SCENES_SKIPPED] = static_cast<Integer>(item - ITEM_DESW);
    CheckOnly(MenuBar.checkDESW, Settings[SETTING_SCENES_SKIPPED]);
  } else if (item >= ITEM_SERISW && item <= ITEM_SERISW + 1) {
    Settings[SETTING_GUARDERS_FREE] = static_cast<Integer>(item - ITEM_SERISW);
    CheckOnly(MenuBar.checkSERISW, Settings[SETTING_GUARDERS_FREE]);
  } else if (item >= ITEM_OWEPN + 1 && item <= ITEM_OWEPN + 8) {
    SetGuarderWeapon(item - ITEM_OWEPN);
  } else if (item >= ITEM_OWEPN2 && item <= ITEM_OWEPN2 + 7) {
    SetShipWeapon(item - ITEM_OWEPN2);
    SceneVars[SCENE_FIRE_WAVE] = 0.0;
  } else if (item == ITEM_OPMUTE) {
    if (TestSwitches[SWITCH_INVINCIBLE] == -1) {
      TestSwitches[SWITCH_INVINCIBLE] = 0;
      SceneVars[SCENE_SAFE_FRAMES] = 0.0;
      PlayerInvulnerable = 0;
    } else {
      TestSwitches[SWITCH_INVINCIBLE] = -1;
    }
  } else if (item == ITEM_OPATARI) {
    TestSwitches[SWITCH_HIT_BOXES] = TestSwitches[SWITCH_HIT_BOXES] == -1 ? 0 : -1;
  } else if (item == ITEM_SCRENNOPI) {
    Settings[SETTING_SCREEN] = static_cast<Integer>(1 - Settings[SETTING_SCREEN]);
    SetDisplayMode(Settings[SETTING_SCREEN]);
  } else if (item == ITEM_RSET) {
    ReturnToTitle();
  } else if (item == ITEM_QUIT) {
    ExitGame(0);
  } else if (item == ITEM_WAITSET) {
    RunWaitDialog();
  } else if (item == ITEM_SCALE) {
    ChangeWindowScale();
  }
}
