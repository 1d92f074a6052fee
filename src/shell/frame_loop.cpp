// The frame loop and mode dispatcher: one screen function per frame, the frame counter, the shell
// commands, the window messages and the wait that paces the game; also pause and the way back to
// the title.
#include "frontend/frontend.h"
#include "host/host.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "shell/records.h"
#include "shell/replay.h"
#include "shell/test_hooks.h"
#include "stage/stage.h"
#include "story/story.h"

namespace {

// Pause has no screen of its own: the frozen field is drawn again under the banner, and E or N
// held with a weapon letter changes a weapon at the price of a ship.
void RunPause() {
  PollInput();
  ComposeFrame(0);
  if (ButtonPressed(BUTTON_PAUSE)) {
    ButtonPrev[BUTTON_PAUSE] = 1;
    GameMode = MODE_STAGE;
  }
  if (PendingCommand == CMD_SHIP_WEAPON && PendingCommandArg >= 1 && PendingCommandArg <= 8) {
    PlaySoundEffect(10);
    SetShipWeapon(PendingCommandArg - 1);
    PendingCommand = PendingCommandArg = 0;
    Lives = static_cast<Integer>(Lives - 1);
  }
  if (PendingCommand == CMD_GUARDER_WEAPON && PendingCommandArg >= 1 && PendingCommandArg <= 8) {
    PlaySoundEffect(10);
    SetGuarderWeapon(PendingCommandArg);
    PendingCommand = PendingCommandArg = 0;
    Lives = static_cast<Integer>(Lives - 1);
  }
  ButtonPrev[BUTTON_PAUSE] = ButtonNow[BUTTON_PAUSE];
}

// The mode table. A mode whose screen is not listed runs nothing; the loop still counts,
// carries out commands and waits.
void RunScreen() {
  switch (GameMode) {
    case MODE_STAGE: UpdateStageFrame(); break;
    case MODE_TITLE: RunTitle(); break;
    case MODE_STAGE_START: RunStageStart(); break;
    case MODE_GAME_OVER: RunGameOver(); break;
    case MODE_OPENING: RunOpening(); break;
    case MODE_PAUSE: RunPause(); break;
    case MODE_SCENE: RunDepartureScene(Difficulty); break;
    case MODE_EVENT: RunEventScene(StageNumber - 1, 0); break;
    case MODE_EVENT_LOADED: RunEventScene(StageNumber - 1, 1); break;
    case MODE_LOGO: RunLogo(); break;
    case MODE_OPTIONS: RunOptions(); break;
    case MODE_SETTINGS: RunSettings(); break;
    case MODE_NAME_ENTRY: RunNameEntry(); break;
    case MODE_RECORDS: RunRecords(); break;
    case MODE_STAGE_SELECT: RunSelect(1); break;
    case MODE_SOUND_TEST: RunSoundTest(1); break;
    case MODE_EVENT_SELECT: RunSelect(5); break;
    default: break;
  }
}

void CarryOutCommands() {
  if (PendingCommand == CMD_TITLE && (GameMode == MODE_STAGE || GameMode == MODE_PAUSE)) {
    PendingCommand = 0;
    ReturnToTitle();
  }
  if (PendingCommand == CMD_QUIT) {
    if (Records::Watching()) Records::StopWatching();  // the player's settings back before they are saved
    ExitGame(0);
  }
  if (PendingCommand == CMD_CURSOR) {
    PendingCommand = 0;
    Settings[SETTING_CURSOR] = static_cast<Integer>(1 - Settings[SETTING_CURSOR]);
    ShowCursor(Settings[SETTING_CURSOR] != 0);
  }
  if (PendingCommand == CMD_SCREEN) {
    PendingCommand = 0;
    Settings[SETTING_SCREEN] = static_cast<Integer>(1 - Settings[SETTING_SCREEN]);
    SetDisplayMode(Settings[SETTING_SCREEN]);
  }
}

}  // namespace

void AdvanceFrame() {
  const int before = GameMode;
  RunScreen();
  FrameCounter = static_cast<Integer>((FrameCounter + 1) % 256);
  ++FramesRun;
  Replay::NewFrame();
  CarryOutCommands();
  Records::AfterFrame(before);
}

namespace {

// A replay watched: as many game frames as the viewer's speed asks (none in pause), a skipped
// story scene played through unseen, and the caption over the picture.
void AdvanceWatchedFrames() {
  const int frames = Records::WatchFramesThisFrame();
  const int scene = GameMode;
  for (int i = 0; i < frames && Records::Watching(); ++i) {
    AdvanceFrame();
    if (frames > 4 && GameMode != scene) break;
  }
  if (Records::Watching()) Records::DrawWatchCaption();
}

}  // namespace

void RunFrame() {
  FrameStartTime = static_cast<Long>(TheHost->NowMs());
  TestHooks::BeforeFrame();
  if (Records::Watching()) AdvanceWatchedFrames();
  else AdvanceFrame();
  RefreshScreen();
  ProcessMessages();
  PublishMenuBar();
  TestHooks::FrameComputed();
  WaitOutFrame();
  TestHooks::AfterFrame();
}

void WaitOutFrame() {
  const Long elapsed = static_cast<Long>(TheHost->NowMs() - static_cast<uint32_t>(FrameStartTime));
  if (elapsed < FrameWait) WaitMs(FrameWait - elapsed);
}

void RunFrameLoop() {
  for (;;) RunFrame();
}

void WaitMs(Long ms) {
  const uint32_t start = TheHost->NowMs();
  for (;;) {
    ProcessMessages();
    const uint32_t now = TheHost->NowMs();
    const Long waited = static_cast<Long>(now - start);
    if (waited > ms) return;
    // Sleeping until input comes or the wait is over keeps the window answering without
    // spinning a core or waking it every millisecond.
    TheHost->AwaitInput(static_cast<uint32_t>(ms - waited + 1));
  }
}

void ReturnToTitle() {
  PlayMusic(0);
  SoundHoldFrames = 0;
  MESWI.visible = false;
  PresentEffect(EFFECT_FADE_TO_BLACK);
  GameMode = MODE_TITLE;
  ScreenCounters[0] = 0;
}
