// The SDL host: the game's window (one streaming texture shows each presented picture), keyboard
// keys as Windows virtual-key numbers, the joystick, the clock, the modal boxes and the audio
// device that plays the sound engine.
#include "host/host.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <deque>

#include "host/audio.h"

namespace {

const char* const WINDOW_TITLE = "ORVANTE ZURAR";
constexpr int CLIENT_WIDTH = 480, CLIENT_HEIGHT = 499;
// The picture shown in full screen; SDL scales it to the desktop with its aspect kept.
constexpr int FULL_SCREEN_WIDTH = 640, FULL_SCREEN_HEIGHT = 480;

// The keys the game knows, as Windows virtual-key numbers; 0 for every other key.
int VirtualKeyOf(const SDL_Keysym& key) {
  SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  // Layouts whose letter keys give no Latin letter still play by key position.
  if (sym >= 0x80 && !(sym & SDLK_SCANCODE_MASK) && key.scancode >= SDL_SCANCODE_A &&
      key.scancode <= SDL_SCANCODE_Z)
    return 'A' + (key.scancode - SDL_SCANCODE_A);
  // The top row means digits even where the layout puts symbols there unshifted.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
    return '1' + (key.scancode - SDL_SCANCODE_1);
  if (key.scancode == SDL_SCANCODE_0) return '0';
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return 112 + (sym - SDLK_F1);
  switch (sym) {
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL: case SDLK_RCTRL: return 17;
    case SDLK_LALT: case SDLK_RALT: return 18;
    case SDLK_ESCAPE: return 27;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_SPACE: return 32;
    case SDLK_BACKSPACE: return 8;
    default: return 0;
  }
}

// Draws hard-edged text into a pixel buffer, clipped to the buffer and to maxWidth.
// Returns the width of the text.
int DrawTextInto(std::vector<uint32_t>& pixels, int width, int height, int x, int y,
                 const std::string& text, int size, uint32_t colour, int maxWidth) {
  TextCoverage coverage;
  if (!RasterizeText(text, size, false, coverage)) return 0;
  int shown = std::min(coverage.width, maxWidth);
  int skip = coverage.width - shown;  // a long text shows its end, where the typing is
  for (int row = 0; row < coverage.height; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= height) continue;
    for (int col = 0; col < shown; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= width) continue;
      if (coverage.bits[static_cast<size_t>(row) * coverage.width + skip + col])
        pixels[static_cast<size_t>(ty) * width + tx] = colour;
    }
  }
  return shown;
}

void FillBox(std::vector<uint32_t>& pixels, int width, int x0, int y0, int x1, int y1,
             uint32_t colour) {
  int height = static_cast<int>(pixels.size()) / width;
  for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, width); ++x)
      pixels[static_cast<size_t>(y) * width + x] = colour;
}

void FrameBox(std::vector<uint32_t>& pixels, int width, int x0, int y0, int x1, int y1,
              uint32_t colour) {
  FillBox(pixels, width, x0, y0, x1, y0 + 1, colour);
  FillBox(pixels, width, x0, y1 - 1, x1, y1, colour);
  FillBox(pixels, width, x0, y0, x0 + 1, y1, colour);
  FillBox(pixels, width, x1 - 1, y0, x1, y1, colour);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else if (c != '\r')
      lines.back() += c;
  }
  return lines;
}

class SdlHost final : public Host {
 public:
  static std::unique_ptr<Host> Create() {
    // The game paces itself and owns its own look: no vsync, nearest-neighbour scaling, and a
    // full-screen window that stays up when another window takes the focus.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "cannot open a window (SDL video): %s\n", SDL_GetError());
      return nullptr;
    }
    // With no display SDL quietly falls back to a driver that shows nothing; that is no
    // window at all, unless someone asked for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(wanted && SDL_strcasecmp(wanted, driver) == 0)) {
      std::fprintf(stderr, "cannot open a window: no display (set DISPLAY or use --headless)\n");
      SDL_Quit();
      return nullptr;
    }
    std::unique_ptr<SdlHost> host(new SdlHost());
    if (!host->OpenWindow()) {
      std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
      return nullptr;  // the destructor closes SDL again
    }
    host->OpenJoystick();
    host->OpenAudio();
    return host;
  }

  ~SdlHost() override {
    // The device's thread must stop pulling frames before the engine goes.
    if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
    audio_.reset();
    if (overlay_) SDL_DestroyTexture(overlay_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (joystick_) SDL_JoystickClose(joystick_);
    SDL_Quit();
  }

  // --- clock ---
  uint32_t NowMs() override { return static_cast<uint32_t>(SDL_GetTicks64() - startTicks_); }
  void SleepMs(uint32_t ms) override { SDL_Delay(ms); }

  // --- events ---
  bool PollEvent(HostEvent& event) override {
    if (!pending_.empty()) {
      event = pending_.front();
      pending_.pop_front();
      return true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (Translate(e, event)) return true;
    // The one-second timer comes from the same clock the game reads; ticks missed while the
    // game was busy are merged into one, as a window timer does.
    uint32_t passed = NowMs() - lastTick_;
    if (passed < 1000) return false;
    lastTick_ += passed / 1000 * 1000;
    event = {HostEvent::TIMER, 0};
    return true;
  }

  // --- joystick ---
  int JoyCount() override { return joystick_ ? 1 : 0; }

  bool JoyCapabilities(int id, JoyCaps& caps) override {
    if (id != 0 || !joystick_) return false;
    caps = JoyCaps();  // SDL readings are mapped onto the full 0..65535
    return true;
  }

  bool JoyRead(int id, JoyReading& reading) override {
    if (id != 0 || !joystick_ || !SDL_JoystickGetAttached(joystick_)) return false;
    SDL_JoystickUpdate();
    auto axis = [&](int n) -> uint32_t {
      if (n >= SDL_JoystickNumAxes(joystick_)) return 32768;  // a missing axis rests centred
      return static_cast<uint32_t>(SDL_JoystickGetAxis(joystick_, n) + 32768);
    };
    reading.x = axis(0);
    reading.y = axis(1);
    reading.buttons = 0;
    int buttons = std::min(SDL_JoystickNumButtons(joystick_), 12);
    for (int b = 0; b < buttons; ++b)
      if (SDL_JoystickGetButton(joystick_, b)) reading.buttons |= 1u << b;
    return true;
  }

  // --- window ---
  void Present(const uint32_t* pixels, int width, int height) override {
    if (!pixels || width <= 0 || height <= 0) return;
    if (!texture_ || width != textureWidth_ || height != textureHeight_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, width, height);
      if (!texture_) {
        std::fprintf(stderr, "cannot make a %dx%d picture texture: %s\n", width, height,
                     SDL_GetError());
        return;
      }
      // Our pixels carry 0 in the alpha byte: they must be copied, never blended.
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
      textureWidth_ = width;
      textureHeight_ = height;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);
    Redraw();
  }

  void SetFullScreen(bool on) override {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) {
      // Borderless over the whole desktop; the desktop's own mode is never touched.
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      SDL_RenderSetLogicalSize(renderer_, FULL_SCREEN_WIDTH, FULL_SCREEN_HEIGHT);
    } else {
      SDL_SetWindowFullscreen(window_, 0);
      SDL_RenderSetLogicalSize(renderer_, 0, 0);
      SDL_SetWindowSize(window_, clientWidth_, clientHeight_ + menuStripHeight_);
    }
    Redraw();
  }

  void SetClientSize(int width, int height) override {
    if (width <= 0 || height <= 0) return;
    clientWidth_ = width;
    clientHeight_ = height;
    // In full screen the size is kept for when the window comes back.
    if (!fullScreen_) SDL_SetWindowSize(window_, width, height + menuStripHeight_);
  }

  void CenterWindow() override {
    if (!fullScreen_)
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }

  void SetCaption(const std::string& caption) override {
    SDL_SetWindowTitle(window_, caption.c_str());
  }

  void ShowMouseCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

  // The menu bar is hidden in full screen.
  int MenuBarHeight() override { return fullScreen_ ? 0 : menuStripHeight_; }

  // --- dialogs ---
  void MessageBox(const std::string& text, const std::string& title) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
  }

  bool InputBox(const std::string& prompt, const std::string& title,
                const std::string& defaultAnswer, std::string& answer) override;

  // --- music and sound: the engine when the device opened, silence otherwise ---
  void MidiClose() override {
    if (audio_) audio_->Close();
  }
  bool MidiOpen(const std::string& path) override { return audio_ && audio_->Open(path); }
  void MidiPlayFrom(int sixteenths) override {
    if (audio_) audio_->PlayFrom(sixteenths);
  }
  void MidiPlay() override {
    if (audio_) audio_->Play();
  }
  bool MidiStopped() override { return !audio_ || audio_->Stopped(); }
  bool MidiOpened() override { return audio_ && audio_->Opened(); }
  void MidiSeekStart() override {
    if (audio_) audio_->SeekStart();
  }
  void PlayWave(const std::string& path) override {
    if (audio_) audio_->PlayWave(path);
  }

 private:
  SdlHost() : startTicks_(SDL_GetTicks64()) {}

  bool OpenWindow() {
    window_ = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               clientWidth_, clientHeight_ + menuStripHeight_, SDL_WINDOW_SHOWN);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    // The game reads keys, not text: no input method may stand between a key and the game.
    SDL_StopTextInput();
    Redraw();  // black until the first picture
    return true;
  }

  // One stereo 48 kHz device pulling frames from the engine. The soundfont loads in the
  // background so the window does not wait for it. No device: the game runs silent.
  void OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
      return;
    }
    SDL_AudioSpec want{};
    want.freq = AudioEngine::SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms: effects start promptly, the device never starves
    want.callback = [](void* host, Uint8* stream, int bytes) {
      static_cast<SdlHost*>(host)->audio_->Render(reinterpret_cast<float*>(stream),
                                                  bytes / static_cast<int>(2 * sizeof(float)));
    };
    want.userdata = this;
    // SDL converts to whatever the hardware wants; the engine always sees this format. The
    // device opens paused, so the engine can be made once we know there is a device at all.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!audioDevice_) {
      std::fprintf(stderr, "no sound: cannot open an audio device: %s\n", SDL_GetError());
      return;
    }
    audio_ = std::make_unique<AudioEngine>(AudioEngine::Loading::IN_BACKGROUND);
    SDL_PauseAudioDevice(audioDevice_, 0);
  }

  // The first joystick that opens is the game's; none is fine (keyboard only).
  void OpenJoystick() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    for (int i = 0; i < SDL_NumJoysticks() && !joystick_; ++i) joystick_ = SDL_JoystickOpen(i);
    if (joystick_) joystickId_ = SDL_JoystickInstanceID(joystick_);
  }

  // Where the client picture goes: below the menu strip in the window, at the logical origin
  // (scaled by SDL) in full screen.
  SDL_Rect PictureRect() const {
    int top = fullScreen_ ? 0 : menuStripHeight_;
    return SDL_Rect{0, top, textureWidth_, textureHeight_};
  }

  // Shows the last presented picture again, with the modal box over it when one is open.
  void Redraw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
      SDL_Rect target = PictureRect();
      SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }
    if (overlay_) SDL_RenderCopy(renderer_, overlay_, nullptr, &overlayRect_);
    SDL_RenderPresent(renderer_);
  }

  // Shift, Ctrl and Alt each have a left and a right key but one virtual key: it goes up
  // only when both are up.
  bool ModifierStillHeld(SDL_Scancode released) {
    auto& held = modifierHeld_;
    switch (released) {
      case SDL_SCANCODE_LSHIFT: held[0] = false; return held[1];
      case SDL_SCANCODE_RSHIFT: held[1] = false; return held[0];
      case SDL_SCANCODE_LCTRL: held[2] = false; return held[3];
      case SDL_SCANCODE_RCTRL: held[3] = false; return held[2];
      case SDL_SCANCODE_LALT: held[4] = false; return held[5];
      case SDL_SCANCODE_RALT: held[5] = false; return held[4];
      default: return false;
    }
  }

  void NoteModifierDown(SDL_Scancode pressed) {
    switch (pressed) {
      case SDL_SCANCODE_LSHIFT: modifierHeld_[0] = true; break;
      case SDL_SCANCODE_RSHIFT: modifierHeld_[1] = true; break;
      case SDL_SCANCODE_LCTRL: modifierHeld_[2] = true; break;
      case SDL_SCANCODE_RCTRL: modifierHeld_[3] = true; break;
      case SDL_SCANCODE_LALT: modifierHeld_[4] = true; break;
      case SDL_SCANCODE_RALT: modifierHeld_[5] = true; break;
      default: break;
    }
  }

  // Turns an SDL event into a game event; false for events the game does not see.
  bool Translate(const SDL_Event& e, HostEvent& event) {
    switch (e.type) {
      case SDL_QUIT:
        event = {HostEvent::CLOSE, 0};
        return true;
      case SDL_KEYDOWN: {
        int code = VirtualKeyOf(e.key.keysym);
        if (code == 0) return false;
        NoteModifierDown(e.key.keysym.scancode);
        gameHeld_[code] = true;
        event = {HostEvent::KEY_DOWN, code};
        return true;
      }
      case SDL_KEYUP: {
        int code = VirtualKeyOf(e.key.keysym);
        if (code == 0 || ModifierStillHeld(e.key.keysym.scancode)) return false;
        // A key that went down inside a modal box (its Enter or Esc) comes up unseen.
        if (!gameHeld_[code]) return false;
        gameHeld_[code] = false;
        event = {HostEvent::KEY_UP, code};
        return true;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Redraw();
        return false;
      case SDL_JOYDEVICEREMOVED:
        if (joystick_ && e.jdevice.which == joystickId_) {
          SDL_JoystickClose(joystick_);
          joystick_ = nullptr;
        }
        return false;
      default:
        return false;
    }
  }

  void DrawInputBox(std::vector<uint32_t>& box, int width, int height,
                    const std::vector<std::string>& promptLines, const std::string& title,
                    const std::string& text, bool selected);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the last presented picture
  int textureWidth_ = 0, textureHeight_ = 0;
  SDL_Texture* overlay_ = nullptr;  // the modal box while one is open
  SDL_Rect overlayRect_{};

  int clientWidth_ = CLIENT_WIDTH, clientHeight_ = CLIENT_HEIGHT;
  // Room above the client area for the menu bar; 0 while the host draws no menu bar.
  int menuStripHeight_ = 0;
  bool fullScreen_ = false;

  uint64_t startTicks_;
  uint32_t lastTick_ = 0;
  bool modifierHeld_[6] = {};  // left/right Shift, Ctrl, Alt
  std::bitset<256> gameHeld_;  // virtual keys the game has seen go down and not yet up
  std::deque<HostEvent> pending_;

  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID joystickId_ = -1;

  std::unique_ptr<AudioEngine> audio_;  // null: silent
  SDL_AudioDeviceID audioDevice_ = 0;
};

// A plain modal line input drawn over the game's picture: typed text, Backspace, Enter to
// accept, Esc or the close button to cancel.
constexpr int BOX_TEXT_SIZE = 13, BOX_LINE = 18, BOX_MARGIN = 10;
constexpr uint32_t BOX_FACE = 0xC0C0C0, BOX_DARK = 0x404040, BOX_TITLE = 0x000080,
                   BOX_WHITE = 0xFFFFFF, BOX_BLACK = 0x000000;

void SdlHost::DrawInputBox(std::vector<uint32_t>& box, int width, int height,
                           const std::vector<std::string>& promptLines, const std::string& title,
                           const std::string& text, bool selected) {
  std::fill(box.begin(), box.end(), BOX_FACE);
  FrameBox(box, width, 0, 0, width, height, BOX_DARK);
  FillBox(box, width, 1, 1, width - 1, 1 + BOX_LINE + 2, BOX_TITLE);
  int inner = width - 2 * BOX_MARGIN;
  DrawTextInto(box, width, height, BOX_MARGIN, 3, title, BOX_TEXT_SIZE, BOX_WHITE, inner);
  int y = BOX_LINE + 3 + BOX_MARGIN / 2;
  for (const std::string& line : promptLines) {
    DrawTextInto(box, width, height, BOX_MARGIN, y, line, BOX_TEXT_SIZE, BOX_BLACK, inner);
    y += BOX_LINE;
  }
  y += BOX_MARGIN / 2;
  FillBox(box, width, BOX_MARGIN, y, width - BOX_MARGIN, y + BOX_LINE + 4, BOX_WHITE);
  FrameBox(box, width, BOX_MARGIN, y, width - BOX_MARGIN, y + BOX_LINE + 4, BOX_DARK);
  if (selected) {
    // The offered answer shows selected, as typing replaces it.
    TextCoverage extent;
    RasterizeText(text, BOX_TEXT_SIZE, false, extent);
    int shown = std::min(extent.width, inner - 8);
    FillBox(box, width, BOX_MARGIN + 2, y + 2, BOX_MARGIN + 4 + shown, y + BOX_LINE + 2, BOX_TITLE);
  }
  int typed = DrawTextInto(box, width, height, BOX_MARGIN + 3, y + 3, text, BOX_TEXT_SIZE,
                           selected ? BOX_WHITE : BOX_BLACK, inner - 8);
  int caretX = BOX_MARGIN + 3 + typed + 1;
  FillBox(box, width, caretX, y + 3, caretX + 1, y + 3 + BOX_LINE - 2, BOX_BLACK);
  y += BOX_LINE + 4 + BOX_MARGIN / 2;
  DrawTextInto(box, width, height, BOX_MARGIN, y, "Enter: OK    Esc: Cancel", BOX_TEXT_SIZE,
               BOX_DARK, inner);
}

bool SdlHost::InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultAnswer, std::string& answer) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), prompt.c_str());
  std::vector<std::string> promptLines = SplitLines(prompt);

  // The box sits in the middle of the picture area (the window's client or the full screen).
  int areaWidth = texture_ ? textureWidth_ : clientWidth_;
  int areaHeight = texture_ ? textureHeight_ : clientHeight_;
  int width = std::min(360, areaWidth - 20);
  int height = BOX_LINE + 3 + BOX_MARGIN / 2 + static_cast<int>(promptLines.size()) * BOX_LINE +
               BOX_MARGIN / 2 + BOX_LINE + 4 + BOX_MARGIN / 2 + BOX_LINE + BOX_MARGIN / 2;
  height = std::min(height, areaHeight);
  if (width < 40 || height < 40) return false;
  overlay_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (!overlay_) return false;
  SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_NONE);
  SDL_Rect area = texture_ ? PictureRect() : SDL_Rect{0, menuStripHeight_, areaWidth, areaHeight};
  overlayRect_ = {area.x + (areaWidth - width) / 2, area.y + (areaHeight - height) / 2, width,
                  height};

  std::string text = defaultAnswer;
  bool selected = !text.empty();  // the first key typed replaces the offered answer
  std::vector<uint32_t> box(static_cast<size_t>(width) * height);
  bool accepted = false, done = false, dirty = true;
  SDL_StartTextInput();
  while (!done) {
    if (dirty) {
      DrawInputBox(box, width, height, promptLines, title, text, selected);
      SDL_UpdateTexture(overlay_, nullptr, box.data(), width * 4);
      Redraw();
      dirty = false;
    }
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, 100)) continue;
    switch (e.type) {
      case SDL_QUIT:
        // Cancel the box, and let the game see the close button afterwards.
        pending_.push_back({HostEvent::CLOSE, 0});
        done = true;
        break;
      case SDL_TEXTINPUT:
        if (selected) text.clear();
        selected = false;
        if (text.size() < 256) text += e.text.text;
        dirty = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
          accepted = done = true;
        } else if (e.key.keysym.sym == SDLK_ESCAPE) {
          done = true;
        } else if (e.key.keysym.sym == SDLK_BACKSPACE && !text.empty()) {
          // Remove one whole UTF-8 character, or the whole offered answer.
          size_t end = text.size() - 1;
          while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
          text.erase(selected ? 0 : end);
          selected = false;
          dirty = true;
        } else {
          NoteModifierDown(e.key.keysym.scancode);
        }
        break;
      case SDL_KEYUP: {
        // A key the game saw go down before the box opened must still come up for it, or it
        // would stay held; the box's own keys are none of the game's business.
        HostEvent up;
        if (Translate(e, up)) pending_.push_back(up);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = true;
        break;
      default:
        break;
    }
  }
  SDL_StopTextInput();
  SDL_DestroyTexture(overlay_);
  overlay_ = nullptr;
  Redraw();
  if (accepted) answer = text;
  return accepted;
}

}  // namespace

std::unique_ptr<Host> CreateSdlHost() { return SdlHost::Create(); }
