// The headless host: no window, no sound, no input of its own. Its clock either moves only when
// the game waits (so runs are fast and repeatable) or follows the real monotonic clock.
#include "host/host.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(bool realtime)
      : realtime_(realtime), start_(std::chrono::steady_clock::now()) {}

  uint32_t NowMs() override {
    if (!realtime_) return virtualNow_;
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }

  void SleepMs(uint32_t ms) override {
    if (realtime_)
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    else
      virtualNow_ += ms;
  }

  // Only the one-second timer: input during tests is replayed by the game itself.
  bool PollEvent(HostEvent& event) override {
    uint32_t now = NowMs();
    uint32_t passed = now - lastTick_;
    if (passed < 1000) return false;
    // Ticks the game was too busy to take are merged into one, as a window timer does.
    lastTick_ += passed / 1000 * 1000;
    event.type = HostEvent::TIMER;
    event.code = 0;
    return true;
  }

  int JoyCount() override { return 0; }
  bool JoyCapabilities(int, JoyCaps&) override { return false; }
  bool JoyRead(int, JoyReading&) override { return false; }

  bool ShowsWindow() override { return false; }
  void Present(const uint32_t*, int, int) override {}
  void SetFullScreen(bool) override {}
  void SetClientSize(int, int) override {}
  void CenterWindow() override {}
  void SetCaption(const std::string&) override {}
  void ShowMouseCursor(bool) override {}
  int MenuBarHeight() override { return 0; }

  void MessageBox(const std::string& text, const std::string& title) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
  bool InputBox(const std::string&, const std::string&, const std::string&,
                std::string&) override {
    return false;
  }

  void MidiClose() override {}
  bool MidiOpen(const std::string&) override { return false; }
  void MidiPlayFrom(int) override {}
  void MidiPlay() override {}
  bool MidiStopped() override { return true; }
  bool MidiOpened() override { return false; }
  void MidiSeekStart() override {}
  void PlayWave(const std::string&) override {}

 private:
  bool realtime_;
  std::chrono::steady_clock::time_point start_;
  uint32_t virtualNow_ = 0;
  uint32_t lastTick_ = 0;
};

}  // namespace

std::unique_ptr<Host> CreateHeadlessHost(bool realtime) {
  return std::make_unique<HeadlessHost>(realtime);
}
