// The SDL host: the game's window (the menu bar strip above the client picture, scaled by a whole
// factor, or the picture alone in desktop full screen), keyboard keys as Windows virtual-key
// numbers, the joystick or game controller, the clock, the modal boxes and the audio device.
#include "host/host.h"

#include <SDL.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>

#include "host/audio.h"
#include "host/canvas.h"
#include "host/gamepad.h"
#include "host/menu_bar.h"
#include "utf8.h"
#include "virtual_keys.h"

namespace {

const char* const WINDOW_TITLE = "ORVANTE ZURAR";
constexpr int CLIENT_WIDTH = 480, CLIENT_HEIGHT = 499;
// The picture shown in full screen; SDL scales it to the desktop with its aspect kept.
constexpr int FULL_SCREEN_WIDTH = 640, FULL_SCREEN_HEIGHT = 480;
constexpr int MAX_SCALE = 3;
// Our 0x00RRGGBB words as they are; it is also the X window's own format, so the software
// renderer shows them with a plain copy and no conversion.
constexpr Uint32 PICTURE_FORMAT = SDL_PIXELFORMAT_RGB888;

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
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + (sym - SDLK_F1);
  switch (sym) {
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_BACKSPACE: return VK_BACK;
    default: return 0;
  }
}

// Scripted runs (a virtual display, nobody at the keyboard) set ORVANTE_DIALOG_TIMEOUT_MS so
// that a modal box closes itself instead of waiting for ever; 0 means no limit.
uint32_t DialogTimeoutMs() {
  const char* text = std::getenv("ORVANTE_DIALOG_TIMEOUT_MS");
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  const unsigned long ms = std::strtoul(text, &end, 10);
  if (*end != '\0') return 0;
  return static_cast<uint32_t>(std::min(ms, 86400000UL));
}

// --- the look of the modal boxes: a plain grey dialog with a blue title bar ---
constexpr int BOX_TEXT_SIZE = 13, BOX_LINE = 18, BOX_MARGIN = 10;
constexpr int TITLE_HEIGHT = BOX_LINE + 3;
constexpr int BUTTON_WIDTH = 84, BUTTON_HEIGHT = 24, BUTTON_GAP = 10;
constexpr uint32_t BOX_FACE = 0xC0C0C0, BOX_DARK = 0x404040, BOX_TITLE = 0x000080,
                   BOX_WHITE = 0xFFFFFF, BOX_BLACK = 0x000000, BOX_LIGHT = 0xE4E4E4;

struct ButtonPlace {
  int x = 0, y = 0;
  bool Contains(int px, int py) const {
    return px >= x && px < x + BUTTON_WIDTH && py >= y && py < y + BUTTON_HEIGHT;
  }
};

void DrawBoxFrame(Canvas& box, const std::string& title) {
  std::fill(box.pixels.begin(), box.pixels.end(), BOX_FACE);
  box.Frame(0, 0, box.width, box.height, BOX_DARK);
  box.Fill(1, 1, box.width - 1, TITLE_HEIGHT, BOX_TITLE);
  box.Text(BOX_MARGIN, 3, title, BOX_TEXT_SIZE, BOX_WHITE, box.width - 2 * BOX_MARGIN);
}

// The default button (the one Enter presses) has a heavier frame.
void DrawButton(Canvas& box, const ButtonPlace& at, const std::string& caption, bool isDefault) {
  box.Fill(at.x, at.y, at.x + BUTTON_WIDTH, at.y + BUTTON_HEIGHT, BOX_LIGHT);
  box.Frame(at.x, at.y, at.x + BUTTON_WIDTH, at.y + BUTTON_HEIGHT, BOX_DARK);
  if (isDefault)
    box.Frame(at.x + 1, at.y + 1, at.x + BUTTON_WIDTH - 1, at.y + BUTTON_HEIGHT - 1, BOX_DARK);
  const int w = TextWidth(caption, BOX_TEXT_SIZE);
  box.Text(at.x + (BUTTON_WIDTH - w) / 2, at.y + (BUTTON_HEIGHT - BOX_LINE) / 2 + 1, caption,
           BOX_TEXT_SIZE, BOX_BLACK, BUTTON_WIDTH - 4);
}

// Mesa reaches a GPU through a render node, NVIDIA's own driver through its control device;
// with neither, OpenGL could only be drawn on the CPU.
bool GpuPresent() {
  if (access("/dev/nvidiactl", F_OK) == 0) return true;
  DIR* dri = opendir("/dev/dri");
  if (!dri) return false;
  bool found = false;
  while (dirent* entry = readdir(dri))
    if (std::strncmp(entry->d_name, "renderD", 7) == 0) found = true;
  closedir(dri);
  return found;
}

// Whether an accelerated renderer is OpenGL rasterised on the CPU (Mesa's llvmpipe, softpipe or
// the old software rasteriser) rather than by a GPU.
bool DrawnByCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER_NAME = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (SDL_strstr(text, soft)) return true;
  return false;
}

class SdlHost final : public Host {
 public:
  static std::unique_ptr<Host> Create(const std::string& dataDir) {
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
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) host->OpenJoystick();
    host->OpenAudio(dataDir);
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
    CloseJoystick();
    SDL_Quit();
  }

  // --- clock ---
  uint32_t NowMs() override { return static_cast<uint32_t>(SDL_GetTicks64() - startTicks_); }
  void SleepMs(uint32_t ms) override { SDL_Delay(ms); }
  void AwaitInput(uint32_t ms) override {
    // The clock counts whole milliseconds and a nap may start late in one: the last millisecond
    // is napped on its own, so a pause ends as promptly as in 1 ms steps. The one-second timer
    // is due on time too. SDL wakes on the first event (with a joystick open it looks every
    // millisecond by itself).
    const uint32_t toTick = 1000 - std::min<uint32_t>(NowMs() - lastTick_, 999);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(ms > 1 ? ms - 1 : 1, toTick)));
  }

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

  // --- joystick: the first game controller or plain joystick found ---
  int JoyCount() override {
    // A device that went away makes room for one plugged in since.
    if (!JoyAttached()) {
      CloseJoystick();
      if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        SDL_JoystickUpdate();  // notices devices plugged in since the last look
        OpenJoystick();
      }
    }
    return joystick_ ? 1 : 0;
  }

  bool JoyCapabilities(int id, JoyCaps& caps) override {
    if (id != 0 || !joystick_) return false;
    caps = JoyCaps();  // SDL readings are mapped onto the full 0..65535
    return true;
  }

  bool JoyRead(int id, JoyReading& reading) override {
    if (id != 0 || !JoyAttached()) {
      // A pad pulled out reads as one left alone, so the ship does not drift off.
      reading = JoyReading{32768, 32768, 0};
      return false;
    }
    if (pad_) {
      SDL_GameControllerUpdate();
      bool pressed[PAD_BUTTONS];
      for (int b = 0; b < PAD_BUTTONS; ++b)
        pressed[b] = SDL_GameControllerGetButton(pad_, static_cast<SDL_GameControllerButton>(b)) != 0;
      reading = PadReading(pressed, SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX),
                           SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY));
      return true;
    }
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
    client_.assign(pixels, pixels + static_cast<size_t>(width) * height);
    pictureWidth_ = width;
    pictureHeight_ = height;
    ShowWindowPicture();
  }

  void SetFullScreen(bool on) override {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    largestScale_ = 0;
    menu_.Close();
    if (on) {
      // Borderless over the whole desktop; the desktop's own mode is never touched.
      if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "full screen could not be shown: %s\n", SDL_GetError());
      SDL_RenderSetLogicalSize(renderer_, FULL_SCREEN_WIDTH, FULL_SCREEN_HEIGHT);
      // Pixel art stays sharp only at a whole factor: the rest of the desktop stays black.
      SDL_RenderSetIntegerScale(renderer_, fill_ ? SDL_FALSE : SDL_TRUE);
    } else {
      if (SDL_SetWindowFullscreen(window_, 0) != 0)
        std::fprintf(stderr, "the window could not leave full screen: %s\n", SDL_GetError());
      SDL_RenderSetIntegerScale(renderer_, SDL_FALSE);
      SDL_RenderSetLogicalSize(renderer_, 0, 0);
      ResizeWindow();
    }
    ShowWindowPicture();
  }

  void SetFullScreenFill(bool fill) override {
    fill_ = fill;
    if (!fullScreen_) return;
    SDL_RenderSetIntegerScale(renderer_, fill_ ? SDL_FALSE : SDL_TRUE);
    ShowWindowPicture();
  }

  void SetClientSize(int width, int height) override {
    if (width <= 0 || height <= 0) return;
    largestScale_ = 0;
    clientWidth_ = width;
    clientHeight_ = height;
    menu_.SetMenu(menuTop_, clientWidth_, clientHeight_);
    // In full screen the size is kept for when the window comes back.
    if (!fullScreen_) ResizeWindow();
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
  int MenuBarHeight() override { return fullScreen_ ? 0 : menu_.Height(); }

  void SetMenu(const std::vector<MenuView>& top) override {
    menuTop_ = top;
    // The window grows or shrinks with the strip, so the client area stays as it is.
    if (menu_.SetMenu(top, clientWidth_, clientHeight_)) {
      largestScale_ = 0;  // a taller strip may no longer fit a scale that fitted
      if (!fullScreen_) ResizeWindow();
    }
    ShowWindowPicture();
  }

  // Asked once a frame (the scale item's state): the answer is kept until the window or the
  // desktop reports a change, so a frame costs no round trip to the display server.
  int LargestWindowScale() override {
    if (largestScale_ < 1) largestScale_ = MeasureLargestScale();
    return largestScale_;
  }

  int MeasureLargestScale() {
    int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) return 1;
    // The frame and title bar count too, where the window manager tells their size.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
      top = left = bottom = right = 0;
    const int w = clientWidth_, h = clientHeight_ + menu_.Height();
    for (int n = MAX_SCALE; n > 1; --n)
      if (w * n + left + right <= usable.w && h * n + top + bottom <= usable.h) return n;
    return 1;
  }

  void SetWindowScale(int scale) override {
    scale = std::clamp(scale, 1, MAX_SCALE);
    if (scale == scale_) return;
    scale_ = scale;
    if (fullScreen_) return;  // full screen scales to the desktop; the factor waits for the window
    // The window grows or shrinks about its centre, and stays on the desktop.
    int x = 0, y = 0, oldWidth = 0, oldHeight = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &oldWidth, &oldHeight);
    ResizeWindow();
    const int width = clientWidth_ * scale_, height = (clientHeight_ + menu_.Height()) * scale_;
    x += (oldWidth - width) / 2;
    y += (oldHeight - height) / 2;
    SDL_Rect usable;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0) {
      int top = 0, left = 0, bottom = 0, right = 0;
      SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
      x = std::max(usable.x + left, std::min(x, usable.x + usable.w - width - right));
      y = std::max(usable.y + top, std::min(y, usable.y + usable.h - height - bottom));
    }
    SDL_SetWindowPosition(window_, x, y);
    ShowWindowPicture();
  }

  void WindowPicture(const uint32_t* client, int width, int height, std::vector<uint32_t>& out,
                     int& outWidth, int& outHeight) override {
    Canvas canvas;
    ComposeWindow(client, width, height, canvas);
    out = std::move(canvas.pixels);
    outWidth = canvas.width;
    outHeight = canvas.height;
  }

  // --- dialogs ---
  void MessageBox(const std::string& text, const std::string& title) override;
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
  void SetVolumes(double music, double effects) override {
    if (audio_) audio_->SetGains(static_cast<float>(music), static_cast<float>(effects));
  }

 private:
  SdlHost() : startTicks_(SDL_GetTicks64()) {}

  bool OpenWindow() {
    window_ = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               clientWidth_, clientHeight_, SDL_WINDOW_SHOWN);
    if (!window_) return false;
    if (!OpenRenderer()) return false;
    // The game reads keys, not text: no input method may stand between a key and the game.
    SDL_StopTextInput();
    ShowWindowPicture();  // black until the first picture
    return true;
  }

  // A GPU scales and shows the picture for next to nothing. Where OpenGL would be drawn by the
  // CPU (no GPU driver, a virtual display), SDL's own software renderer does the same work for
  // about half the CPU and without the GL driver's tens of megabytes. A driver named in
  // SDL_RENDER_DRIVER is taken as asked.
  bool OpenRenderer() {
    const bool named = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
    if (named || GpuPresent()) {
      renderer_ = SDL_CreateRenderer(window_, -1, named ? 0 : SDL_RENDERER_ACCELERATED);
      if (renderer_ && !named && DrawnByCpu(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
      }
    }
    if (!renderer_) {
      // Straight into the window's own buffer, not through a GL texture behind SDL's back.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer_ != nullptr;
  }

  // One stereo 48 kHz device pulling frames from the engine. The engine reads only the
  // soundfont's preset tables here; each tune's samples are read when the game opens it. No
  // device: the game runs silent.
  void OpenAudio(const std::string& dataDir) {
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
    audio_ = std::make_unique<AudioEngine>(AudioEngine::DefaultSoundfonts(dataDir));
    SDL_PauseAudioDevice(audioDevice_, 0);
  }

  // The first device that opens is the game's: as a game controller when SDL knows its
  // layout, as a plain joystick otherwise. None is fine (keyboard only).
  void OpenJoystick() {
    for (int i = 0; i < SDL_NumJoysticks() && !joystick_; ++i) {
      if (SDL_IsGameController(i)) {
        pad_ = SDL_GameControllerOpen(i);
        if (pad_) joystick_ = SDL_GameControllerGetJoystick(pad_);
      } else {
        joystick_ = SDL_JoystickOpen(i);
      }
    }
    joystickId_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
  }

  void CloseJoystick() {
    if (pad_)
      SDL_GameControllerClose(pad_);  // closes its joystick too
    else if (joystick_)
      SDL_JoystickClose(joystick_);
    pad_ = nullptr;
    joystick_ = nullptr;
    joystickId_ = -1;
  }

  bool JoyAttached() const { return joystick_ && SDL_JoystickGetAttached(joystick_); }

  int StripHeight() const { return fullScreen_ ? 0 : menu_.Height(); }

  // What the window shows at scale 1: the menu strip, the client picture below it and any open
  // dropdown over the picture; in full screen the picture alone.
  void ComposeWindow(const uint32_t* client, int width, int height, Canvas& out) const {
    if (fullScreen_) {
      out.Resize(FULL_SCREEN_WIDTH, FULL_SCREEN_HEIGHT);
      if (client) out.Paste(client, width, height, 0, 0);
      return;
    }
    out.Resize(clientWidth_, clientHeight_ + menu_.Height());
    if (client) out.Paste(client, width, height, 0, menu_.Height());
    menu_.Draw(out);
  }

  // Composes the window from the last presented picture, hands it to the texture and shows it.
  void ShowWindowPicture() {
    ComposeWindow(client_.empty() ? nullptr : client_.data(), pictureWidth_, pictureHeight_, canvas_);
    if (!texture_ || canvas_.width != textureWidth_ || canvas_.height != textureHeight_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, PICTURE_FORMAT,
                                   SDL_TEXTUREACCESS_STREAMING, canvas_.width, canvas_.height);
      if (!texture_) {
        std::fprintf(stderr, "cannot make a %dx%d picture texture: %s\n", canvas_.width,
                     canvas_.height, SDL_GetError());
        return;
      }
      // Copied, never blended.
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
      textureWidth_ = canvas_.width;
      textureHeight_ = canvas_.height;
    }
    SDL_UpdateTexture(texture_, nullptr, canvas_.pixels.data(), canvas_.width * 4);
    Redraw();
  }

  // Window pixels at scale 1 to window pixels on the screen (full screen: SDL's logical
  // canvas does the scaling).
  SDL_Rect OnScreen(const SDL_Rect& r) const {
    if (fullScreen_) return r;
    return SDL_Rect{r.x * scale_, r.y * scale_, r.w * scale_, r.h * scale_};
  }

  // Shows the composed window again, with the modal box over it when one is open.
  void Redraw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
      SDL_Rect target = OnScreen(SDL_Rect{0, 0, textureWidth_, textureHeight_});
      SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }
    if (overlay_) {
      SDL_Rect target = OnScreen(overlayRect_);
      SDL_RenderCopy(renderer_, overlay_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
  }

  void ResizeWindow() {
    SDL_SetWindowSize(window_, clientWidth_ * scale_, (clientHeight_ + menu_.Height()) * scale_);
  }

  // A mouse position in the window as a position at scale 1.
  void Unscale(int& x, int& y) const {
    if (fullScreen_) return;  // the logical canvas has done it already
    x /= scale_;
    y /= scale_;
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
        // Esc closes an open menu, as it does in any window; the game does not see it.
        if (code == VK_ESCAPE && menu_.Close()) {
          ShowWindowPicture();
          return false;
        }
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
      case SDL_MOUSEMOTION: {
        if (fullScreen_) return false;
        int x = e.motion.x, y = e.motion.y;
        Unscale(x, y);
        if (menu_.PointerMoved(x, y)) ShowWindowPicture();
        return false;
      }
      case SDL_MOUSEBUTTONDOWN: {
        if (fullScreen_ || e.button.button != SDL_BUTTON_LEFT) return false;
        int x = e.button.x, y = e.button.y;
        Unscale(x, y);
        const MenuBarWidget::Press press = menu_.Click(x, y);
        if (press.redraw) ShowWindowPicture();
        if (press.code == 0) return false;
        event = {HostEvent::MENU, press.code};
        return true;
      }
      case SDL_DISPLAYEVENT:
        largestScale_ = 0;
        return false;
      case SDL_WINDOWEVENT:
        // Moved, resized, decorated or taken to another display: the desktop may fit another scale.
        largestScale_ = 0;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Redraw();
        if ((e.window.event == SDL_WINDOWEVENT_LEAVE && menu_.PointerLeft()) ||
            (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && menu_.Close()))
          ShowWindowPicture();
        return false;
      case SDL_JOYDEVICEREMOVED:
        if (joystick_ && e.jdevice.which == joystickId_) CloseJoystick();
        return false;
      default:
        return false;
    }
  }

  // What a modal box answers to an event.
  enum class Outcome { KEEP, REDRAW, ACCEPT, CANCEL };
  // Runs a modal box of the given size over the middle of the picture until it closes: draws it
  // with `draw`, hands keys, typed text and clicks (at box coordinates) to `handle`. The close
  // button cancels it (and reaches the game afterwards); so does the dialog time limit.
  bool RunModal(int width, int height, bool typing, const std::function<void(Canvas&)>& draw,
                const std::function<Outcome(const SDL_Event&, int, int)>& handle);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the composed window
  int textureWidth_ = 0, textureHeight_ = 0;
  SDL_Texture* overlay_ = nullptr;  // the modal box while one is open
  SDL_Rect overlayRect_{};          // where, in window pixels at scale 1

  std::vector<uint32_t> client_;  // the last presented picture
  int pictureWidth_ = 0, pictureHeight_ = 0;
  Canvas canvas_;                 // the window composed at scale 1

  MenuBarWidget menu_;
  std::vector<MenuView> menuTop_;
  int clientWidth_ = CLIENT_WIDTH, clientHeight_ = CLIENT_HEIGHT;
  int scale_ = 1;
  bool fullScreen_ = false;
  bool fill_ = false;  // full screen stretched to the desktop's height rather than a whole factor
  int largestScale_ = 0;  // the largest scale that fits, as last measured; 0 = measure again

  uint64_t startTicks_;
  uint32_t lastTick_ = 0;
  bool modifierHeld_[6] = {};  // left/right Shift, Ctrl, Alt
  std::bitset<256> gameHeld_;  // virtual keys the game has seen go down and not yet up
  std::deque<HostEvent> pending_;

  SDL_GameController* pad_ = nullptr;  // set when the device is a known game controller
  SDL_Joystick* joystick_ = nullptr;   // the device, pad or plain joystick
  SDL_JoystickID joystickId_ = -1;

  std::unique_ptr<AudioEngine> audio_;  // null: silent
  SDL_AudioDeviceID audioDevice_ = 0;
};

bool SdlHost::RunModal(int width, int height, bool typing, const std::function<void(Canvas&)>& draw,
                       const std::function<Outcome(const SDL_Event&, int, int)>& handle) {
  if (menu_.Close()) ShowWindowPicture();
  // The box sits in the middle of the picture area (the window's client or the full screen).
  const int top = StripHeight();
  const int areaWidth = fullScreen_ ? FULL_SCREEN_WIDTH : clientWidth_;
  const int areaHeight = fullScreen_ ? FULL_SCREEN_HEIGHT : clientHeight_;
  width = std::min(width, areaWidth);
  height = std::min(height, areaHeight);
  overlay_ = SDL_CreateTexture(renderer_, PICTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (!overlay_) return false;
  SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_NONE);
  overlayRect_ = {(areaWidth - width) / 2, top + (areaHeight - height) / 2, width, height};

  Canvas box;
  box.Resize(width, height);
  const uint32_t limit = DialogTimeoutMs();
  const uint64_t opened = SDL_GetTicks64();
  bool accepted = false, done = false, dirty = true;
  if (typing) SDL_StartTextInput();
  while (!done) {
    if (dirty) {
      draw(box);
      SDL_UpdateTexture(overlay_, nullptr, box.pixels.data(), width * 4);
      Redraw();
      dirty = false;
    }
    uint32_t waitMs = 100;
    if (limit != 0) {
      const uint64_t open = SDL_GetTicks64() - opened;
      if (open >= limit) {
        std::fprintf(stderr, "(the box closed itself after %u ms)\n", limit);
        break;
      }
      waitMs = static_cast<uint32_t>(std::min<uint64_t>(waitMs, limit - open));
    }
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(waitMs))) continue;
    int bx = -1, by = -1;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
      bx = e.button.x;
      by = e.button.y;
      Unscale(bx, by);
      bx -= overlayRect_.x;
      by -= overlayRect_.y;
    }
    switch (e.type) {
      case SDL_QUIT:
        // Cancel the box, and let the game see the close button afterwards.
        pending_.push_back({HostEvent::CLOSE, 0});
        done = true;
        break;
      case SDL_KEYUP: {
        // A key the game saw go down before the box opened must still come up for it, or it
        // would stay held; the box's own keys are none of the game's business.
        HostEvent up;
        if (Translate(e, up)) pending_.push_back(up);
        break;
      }
      case SDL_WINDOWEVENT:
        largestScale_ = 0;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = true;
        break;
      case SDL_JOYDEVICEREMOVED: {
        HostEvent none;
        Translate(e, none);
        break;
      }
      default:
        if (e.type == SDL_KEYDOWN) NoteModifierDown(e.key.keysym.scancode);
        switch (handle(e, bx, by)) {
          case Outcome::KEEP: break;
          case Outcome::REDRAW: dirty = true; break;
          case Outcome::ACCEPT: accepted = done = true; break;
          case Outcome::CANCEL: done = true; break;
        }
        break;
    }
  }
  if (typing) SDL_StopTextInput();
  SDL_DestroyTexture(overlay_);
  overlay_ = nullptr;
  Redraw();
  return accepted;
}

// A message with an OK button; Enter, Esc, Space or a click on OK closes it.
void SdlHost::MessageBox(const std::string& text, const std::string& title) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  const int areaWidth = fullScreen_ ? FULL_SCREEN_WIDTH : clientWidth_;
  const int areaHeight = fullScreen_ ? FULL_SCREEN_HEIGHT : clientHeight_;
  const int width = std::min(400, areaWidth - 20);
  if (width < 120) return;
  std::vector<std::string> lines = WrapText(text, BOX_TEXT_SIZE, width - 2 * BOX_MARGIN);
  const int fixed = TITLE_HEIGHT + 2 * BOX_MARGIN + BUTTON_HEIGHT + BOX_MARGIN;
  const int room = std::max(1, (areaHeight - 20 - fixed) / BOX_LINE);
  if (static_cast<int>(lines.size()) > room) lines.resize(room);  // the rest is on stderr
  const int height = fixed + static_cast<int>(lines.size()) * BOX_LINE;
  const ButtonPlace ok{(width - BUTTON_WIDTH) / 2, height - BOX_MARGIN - BUTTON_HEIGHT};

  RunModal(
      width, height, false,
      [&](Canvas& box) {
        DrawBoxFrame(box, title);
        int y = TITLE_HEIGHT + BOX_MARGIN;
        for (const std::string& line : lines) {
          box.Text(BOX_MARGIN, y, line, BOX_TEXT_SIZE, BOX_BLACK, width - 2 * BOX_MARGIN);
          y += BOX_LINE;
        }
        DrawButton(box, ok, "OK", true);
      },
      [&](const SDL_Event& e, int x, int y) {
        if (e.type == SDL_KEYDOWN) {
          const SDL_Keycode k = e.key.keysym.sym;
          if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE || k == SDLK_SPACE)
            return Outcome::ACCEPT;
        }
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && ok.Contains(x, y))
          return Outcome::ACCEPT;
        return Outcome::KEEP;
      });
}

// A line input: typed text, Backspace, Enter or OK to accept, Esc or Cancel to cancel.
bool SdlHost::InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultAnswer, std::string& answer) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), prompt.c_str());
  const int areaWidth = fullScreen_ ? FULL_SCREEN_WIDTH : clientWidth_;
  const int width = std::min(360, areaWidth - 20);
  if (width < 2 * BUTTON_WIDTH + BUTTON_GAP + 2 * BOX_MARGIN) return false;
  const int inner = width - 2 * BOX_MARGIN;
  const std::vector<std::string> promptLines = WrapText(prompt, BOX_TEXT_SIZE, inner);
  const int fieldTop = TITLE_HEIGHT + BOX_MARGIN + static_cast<int>(promptLines.size()) * BOX_LINE + 4;
  const int fieldHeight = BOX_LINE + 4;
  const int buttonTop = fieldTop + fieldHeight + BOX_MARGIN;
  const int height = buttonTop + BUTTON_HEIGHT + BOX_MARGIN;
  const ButtonPlace ok{width - BOX_MARGIN - 2 * BUTTON_WIDTH - BUTTON_GAP, buttonTop};
  const ButtonPlace cancel{width - BOX_MARGIN - BUTTON_WIDTH, buttonTop};

  std::string text = defaultAnswer;
  bool selected = !text.empty();  // the first key typed replaces the offered answer
  const bool accepted = RunModal(
      width, height, true,
      [&](Canvas& box) {
        DrawBoxFrame(box, title);
        int y = TITLE_HEIGHT + BOX_MARGIN;
        for (const std::string& line : promptLines) {
          box.Text(BOX_MARGIN, y, line, BOX_TEXT_SIZE, BOX_BLACK, inner);
          y += BOX_LINE;
        }
        box.Fill(BOX_MARGIN, fieldTop, width - BOX_MARGIN, fieldTop + fieldHeight, BOX_WHITE);
        box.Frame(BOX_MARGIN, fieldTop, width - BOX_MARGIN, fieldTop + fieldHeight, BOX_DARK);
        if (selected) {
          // The offered answer shows selected, as typing replaces it.
          const int shown = std::min(TextWidth(text, BOX_TEXT_SIZE), inner - 8);
          box.Fill(BOX_MARGIN + 2, fieldTop + 2, BOX_MARGIN + 4 + shown, fieldTop + BOX_LINE + 2,
                   BOX_TITLE);
        }
        const int typed = box.Text(BOX_MARGIN + 3, fieldTop + 3, text, BOX_TEXT_SIZE,
                                   selected ? BOX_WHITE : BOX_BLACK, inner - 8, true);
        const int caretX = BOX_MARGIN + 3 + typed + 1;
        box.Fill(caretX, fieldTop + 3, caretX + 1, fieldTop + 1 + BOX_LINE, BOX_BLACK);
        DrawButton(box, ok, "OK", true);
        DrawButton(box, cancel, "キャンセル", false);
      },
      [&](const SDL_Event& e, int x, int y) {
        switch (e.type) {
          case SDL_TEXTINPUT:
            if (selected) text.clear();
            selected = false;
            if (text.size() < 256) text += e.text.text;
            return Outcome::REDRAW;
          case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
              case SDLK_RETURN: case SDLK_KP_ENTER: return Outcome::ACCEPT;
              case SDLK_ESCAPE: return Outcome::CANCEL;
              case SDLK_BACKSPACE: {
                if (text.empty()) return Outcome::KEEP;
                // Remove one whole UTF-8 character, or the whole offered answer.
                text.erase(selected ? 0 : Utf8LastCharacterStart(text, text.size()));
                selected = false;
                return Outcome::REDRAW;
              }
              default: return Outcome::KEEP;
            }
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) return Outcome::KEEP;
            if (ok.Contains(x, y)) return Outcome::ACCEPT;
            if (cancel.Contains(x, y)) return Outcome::CANCEL;
            return Outcome::KEEP;
          default:
            return Outcome::KEEP;
        }
      });
  if (accepted) answer = text;
  return accepted;
}

}  // namespace

std::unique_ptr<Host> CreateSdlHost(const std::string& dataDir) { return SdlHost::Create(dataDir); }
