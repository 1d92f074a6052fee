// The main window: its menu bar state and menu handlers, the wait dialog, the caption, the
// cursor, and the switch between window and full screen.
#include <cctype>
#include <cstdlib>

#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"

MenuBarState MenuBar;
std::string WindowCaption;
bool FullScreenShown = false;

namespace {
int CursorCounter = 0;  // the platform's display counter; the cursor shows while it is >= 0

// Checks item `value` of a menu of n items and unchecks the others; a value outside checks none.
template <int N>
void CheckOnly(bool (&items)[N], int value) {
  for (int i = 0; i < N; ++i) items[i] = (i == value);
}
}  // namespace

void SyncMenuChecks() {
  CheckOnly(MenuBar.checkNALV, Settings[0]);
  CheckOnly(MenuBar.checkMUSWI, Settings[2]);
  CheckOnly(MenuBar.checkSOSWI, Settings[3]);
  CheckOnly(MenuBar.checkDESW, Settings[4]);
  CheckOnly(MenuBar.checkSERISW, Settings[5]);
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
    MSCREEN.left = 80;
    MSCREEN.top = 0;
    MESWI.left = 110;
    MESWI.top = 300;
    Settings[7] = 0;
  } else if (screen == 1) {
    TheHost->SetFullScreen(false);
    FullScreenShown = false;
    SetCaption("ORVANTE ZURAR");
    MenuBar.visible[MENU_RSET] = MenuBar.visible[MENU_QUIT] = MenuBar.visible[MENU_SCRENNOPI] = true;
    if (TestSwitches[7] == -1) {
      for (MenuTop m : {MENU_OPMUTE, MENU_OPATARI, MENU_OP1, MENU_WAITSET, MENU_OOMENU})
        MenuBar.visible[m] = true;
    }
    MESWI.left = 30;
    MESWI.top = 300;
    MSCREEN.left = 0;
    MSCREEN.top = 0;
    SetClientSize(480, 499);
    TheHost->CenterWindow();
    Settings[7] = 1;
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
  if (!TheHost->InputBox("ウェイトの値を入力してください (0 ～ 1000) ", "ウェイト設定", "30", answer)) {
    FrameWait = remembered;
    return;
  }
  const double v = LeadingNumber(answer);
  if (v >= 0 && v <= 1000) {
    FrameWait = static_cast<Integer>(nearest(v));
    SetCaption("ORVANTE:" + NumberText(FrameWait) + " fps");
  } else {
    TheHost->MessageBox("0 から 1000 までの値を入力してください。", "ウェイト設定");
  }
}

void HandleMenuClick(int item) {
  if (item >= ITEM_NALV && item <= ITEM_NALV + 2) {
    Difficulty = static_cast<Integer>(item - ITEM_NALV);
    CheckOnly(MenuBar.checkNALV, Difficulty);
  } else if (item >= ITEM_MUSWI && item <= ITEM_MUSWI + 1) {
    Settings[2] = static_cast<Integer>(item - ITEM_MUSWI);
    CheckOnly(MenuBar.checkMUSWI, Settings[2]);
  } else if (item >= ITEM_SOSWI && item <= ITEM_SOSWI + 1) {
    Settings[3] = static_cast<Integer>(item - ITEM_SOSWI);
    CheckOnly(MenuBar.checkSOSWI, Settings[3]);
  } else if (item >= ITEM_DESW && item <= ITEM_DESW + 1) {
    Settings[4] = static_cast<Integer>(item - ITEM_DESW);
    CheckOnly(MenuBar.checkDESW, Settings[4]);
  } else if (item >= ITEM_SERISW && item <= ITEM_SERISW + 1) {
    Settings[5] = static_cast<Integer>(item - ITEM_SERISW);
    CheckOnly(MenuBar.checkSERISW, Settings[5]);
  } else if (item >= ITEM_OWEPN + 1 && item <= ITEM_OWEPN + 8) {
    GuarderWeapon = static_cast<Integer>(item - ITEM_OWEPN);
    FireInterval[1] = FireInterval[2] = WeaponFireInterval[GuarderWeapon];
  } else if (item >= ITEM_OWEPN2 && item <= ITEM_OWEPN2 + 7) {
    ShipWeapon = static_cast<Integer>(item - ITEM_OWEPN2);
    FireInterval[0] = WeaponFireInterval[ShipWeapon + 10];
    SceneVars[2] = 0.0;
  } else if (item == ITEM_OPMUTE) {
    if (TestSwitches[0] == -1) {
      TestSwitches[0] = 0;
      SceneVars[10] = 0.0;
      PlayerInvulnerable = 0;
    } else {
      TestSwitches[0] = -1;
    }
  } else if (item == ITEM_OPATARI) {
    TestSwitches[1] = TestSwitches[1] == -1 ? 0 : -1;
  } else if (item == ITEM_SCRENNOPI) {
    Settings[6] = static_cast<Integer>(1 - Settings[6]);
    SetDisplayMode(Settings[6]);
  } else if (item == ITEM_RSET) {
    ReturnToTitle();
  } else if (item == ITEM_QUIT) {
    ExitGame(0);
  } else if (item == ITEM_WAITSET) {
    RunWaitDialog();
  }
}
