// The host: the only door between the game and the operating system. Two implementations stand
// behind this interface, the SDL host (a real window, keyboard, joystick, audio) and the headless
// host (no window, no sound, a clock that moves only when the game waits). Nothing in this header
// includes a system library, so the game code that uses it stays plain C++.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One message from the window system, delivered by PollEvent.
struct HostEvent {
  enum Type : uint8_t {
    KEY_DOWN = 0,  // code = Windows virtual-key number; auto-repeat sends KEY_DOWN again
    KEY_UP = 1,    // code = Windows virtual-key number
    CLOSE = 2,     // the window's close button
    TIMER = 3,     // the one-second window timer
    MENU = 4,      // a menu-bar item was clicked; code = the item's number
  };
  Type type = KEY_DOWN;
  int32_t code = 0;
};

// One entry of the menu bar as the game describes it: a top-level menu, a submenu or an item.
// An entry with items opens them; one without sends its code as a MENU event when clicked.
struct MenuView {
  std::string caption;
  int code = 0;
  bool visible = true, enabled = true, checked = false;
  std::vector<MenuView> items;
  bool operator==(const MenuView&) const = default;
};

// One joystick reading: axes 0..65535, buttons as bits 0..11.
struct JoyReading {
  uint32_t x = 0, y = 0, buttons = 0;
};

// Axis ranges reported by a joystick's capabilities.
struct JoyCaps {
  uint32_t xMin = 0, xMax = 65535, yMin = 0, yMax = 65535;
};

class Host {
 public:
  virtual ~Host() = default;

  // --- clock (frame loop, WaitMs) ---
  // Monotonic milliseconds since the host started.
  virtual uint32_t NowMs() = 0;
  // Sleeps; the headless clock simply advances by ms.
  virtual void SleepMs(uint32_t ms) = 0;
  // Waits at most ms, less when input arrives (WaitMs, which then takes it at once). A host
  // whose only events come from its own clock naps 1 ms at a time, so that its clock meets
  // every millisecond of the wait.
  virtual void AwaitInput(uint32_t ms) { SleepMs(ms > 0 ? 1 : 0); }

  // --- events (ProcessMessages only) ---
  // Takes the next pending event; false when none is pending.
  virtual bool PollEvent(HostEvent& event) = 0;

  // --- joystick (InitJoystick, PollInput) ---
  virtual int JoyCount() = 0;
  virtual bool JoyCapabilities(int id, JoyCaps& caps) = 0;
  virtual bool JoyRead(int id, JoyReading& reading) = 0;

  // --- window (presentation, display mode) ---
  // False for a host without a window: presenting a picture would be wasted work.
  virtual bool ShowsWindow() { return true; }
  // Shows the client picture: 0x00RRGGBB pixels, width x height (480x499 in the window,
  // 640x480 in full screen).
  virtual void Present(const uint32_t* pixels, int width, int height) = 0;
  // Window (false) or desktop full screen showing the 640x480 picture scaled (true): by the
  // largest whole factor that fits, centred on black, unless filling is chosen.
  virtual void SetFullScreen(bool on) = 0;
  // Full screen fills the desktop's height with the aspect kept (pixels then stretch unevenly)
  // instead of showing a sharp whole-number scale.
  virtual void SetFullScreenFill(bool fill) {}
  // Makes the client area (below the menu bar strip) exactly width x height.
  virtual void SetClientSize(int width, int height) = 0;
  virtual void CenterWindow() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void ShowMouseCursor(bool show) = 0;
  // Height of the menu bar strip above the client area (0 while no menu is shown).
  virtual int MenuBarHeight() = 0;
  // The menu bar to show above the client area (hidden in full screen); the strip disappears
  // when no top-level menu is visible.
  virtual void SetMenu(const std::vector<MenuView>& top) {}
  // The largest whole scale (1..3) at which the window fits the desktop; 0 for a host whose
  // window cannot be scaled (or that has none).
  virtual int LargestWindowScale() { return 0; }
  // Shows the window (client area and menu bar) scaled by a whole factor, nearest-neighbour.
  virtual void SetWindowScale(int scale) {}
  // What the window shows at scale 1, menu bar included, given the client picture; a host
  // without a menu bar gives the client picture itself.
  virtual void WindowPicture(const uint32_t* client, int width, int height,
                             std::vector<uint32_t>& out, int& outWidth, int& outHeight) {
    out.assign(client, client + static_cast<size_t>(width) * height);
    outWidth = width;
    outHeight = height;
  }

  // --- dialogs (RequireFile, the wait dialog) ---
  // Modal message with an OK button; returns when it is closed. Also printed to stderr.
  virtual void MessageBox(const std::string& text, const std::string& title) = 0;
  // Modal line input; false when cancelled.
  virtual bool InputBox(const std::string& prompt, const std::string& title,
                        const std::string& defaultAnswer, std::string& answer) = 0;

  // --- music: one MIDI tune at a time (PlayMusic and its helpers) ---
  virtual void MidiClose() = 0;
  virtual bool MidiOpen(const std::string& path) = 0;
  // Moves to a position in sixteenth notes and starts playing.
  virtual void MidiPlayFrom(int sixteenths) = 0;
  virtual void MidiPlay() = 0;
  // True once the open tune has played to its end (or when nothing is open and playing).
  virtual bool MidiStopped() = 0;
  virtual bool MidiOpened() = 0;
  virtual void MidiSeekStart() = 0;

  // --- sound effects: one wave channel; a new wave cuts off the playing one ---
  virtual void PlayWave(const std::string& path) = 0;

  // The player's volumes as gains on the music and on the effects (1 as mixed, 0 silent).
  virtual void SetVolumes(double music, double effects) {}
};

// The host the game runs on; set once by the entry procedure (or a test) before anything else.
extern Host* TheHost;

// Creates a host. The SDL host returns null (with a line on stderr) when no display can be opened.
std::unique_ptr<Host> CreateSdlHost(const std::string& dataDir);
// realtime = false: the clock advances only by the waited time, so frames run back to back.
std::unique_ptr<Host> CreateHeadlessHost(bool realtime);

// --- services shared by both hosts (plain functions, no window needed) ---

// Folder of the running executable, without a trailing slash.
std::string ExecutableDirectory();
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Size in bytes of a file; -1 when it is missing or not a plain file.
long long FileSize(const std::string& path);
// True when this user may create files in the folder.
bool FolderWritable(const std::string& path);
// Creates a folder and any missing parents (mode 0755); true when it exists afterwards.
bool MakeFolders(const std::string& path);
// The user's own data folder: $XDG_DATA_HOME, else ~/.local/share; empty when neither is known.
std::string UserDataFolder();
// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
// Writes a file through a temporary file in the same folder and a rename, so that a crash
// never leaves it half written; false on any failure (the old file is then untouched).
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
// Removes a file; false when it was not there or could not be removed.
bool RemoveFile(const std::string& path);

// A text file written piece by piece (recordings, logs); every piece is flushed at once, so a
// run that crashes still leaves what came before it. A piece that cannot be written whole (a
// full disk) makes Write false, so the caller can say the file is cut short.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter() { Close(); }
  // Creates (or empties) the file; false when it cannot be written.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  bool Write(const std::string& text);
  // False when the last of the file could not be written.
  bool Close();

 private:
  void* file_ = nullptr;
};

// --- other processes (the persona survey plays one game per process) ---
// The path of this program's own executable ("" when it cannot be told).
std::string ExecutablePath();
// The processors the machine offers (at least 1).
int ProcessorCount();
// Runs each command (its first word the program's path; no shell) with at most `atOnce` of
// them running together, and waits for all. The result holds each command's exit status, -1
// when it could not start or was ended by a signal. `progress`, if given, hears how many have
// finished each time one does.
std::vector<int> RunProcesses(const std::vector<std::vector<std::string>>& commands, int atOnce,
                              const std::function<void(size_t done)>& progress = nullptr);

// Wall-clock ticks, to seed the random numbers of an ordinary run.
uint64_t WallClockTicks();
// Seconds since 1970 (UTC), for the dates of kept games.
int64_t UnixSeconds();
// A monotonic clock in milliseconds with sub-millisecond resolution, for measuring frames
// (never for pacing them: the host's NowMs does that).
double PreciseMs();

// PNG pictures as 0x00RRGGBB pixels (alpha is ignored when loading). When libpng gives up on a
// file, its reason goes to `why`, or to stderr as "PNG <name>: <reason>" when `why` is null.
// Safe to call from several threads at once (the sheets are decoded on every core).
bool LoadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
             std::string* why = nullptr);
// The same from a file already in memory; `name` is only for messages.
bool DecodePng(const uint8_t* data, size_t size, const std::string& name, int& width, int& height,
               std::vector<uint32_t>& pixels, std::string* why = nullptr);
bool SavePng(const std::string& path, int width, int height, const uint32_t* pixels);

// Text rasterised hard-edged (one byte per pixel, 0 or 1) for DrawText. The box starts at the
// pen position: the origin (0,0) of the coverage is the top left of the line, with the
// baseline at `baseline` pixels below it.
struct TextCoverage {
  int width = 0, height = 0;
  int baseline = 0;
  std::vector<uint8_t> bits;  // width x height, row by row
};
// sizePixels is the em in pixels; the face is bold, italic slants it.
// Characters the main face lacks come from the Japanese face.
// Not thread-safe, unlike LoadPng: the faces and their glyph cache belong to the game thread
// (the text width measures go through the same cache).
bool RasterizeText(const std::string& utf8, int sizePixels, bool italic, TextCoverage& out);
