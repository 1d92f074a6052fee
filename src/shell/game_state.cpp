// Saving, restoring and resetting the whole game state through the folders' state lists.
#include "shell/game_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/hit_map.h"
#include "render/render.h"
#include "shell/shell.h"
#include "stage/stage.h"

void VisitGameState(StateVisitor& v) {
  VisitShellState(v);
  VisitPlatformState(v);
  VisitRenderState(v);
  VisitStageState(v);
  VisitPlayerState(v);
  VisitEnemiesState(v);
  VisitStoryState(v);
  VisitFrontendState(v);
}

namespace {

// A surface into another. Most of the working surfaces stay as they were from one snapshot to
// the next (the pictures are not composed while the look-ahead pilot flies, the layers change
// only when they scroll past a tile): the same edition means the same pixels, and those are not
// copied again. The place, size and colour fields are copied always; they are a few bytes.
void CopySurface(Surface& to, const Surface& from) {
  to.width = from.width;
  to.height = from.height;
  to.background = from.background;
  to.visible = from.visible;
  to.left = from.left;
  to.top = from.top;
  if (to.edition == from.edition && to.pixels.size() == from.pixels.size() &&
      to.picture.size() == from.picture.size())
    return;
  to.pixels = from.pixels;  // reuses what `to` holds when the sizes match: no allocation
  to.picture = from.picture;
  to.edition = from.edition;
}

// Copies the live state into a GameState, reusing what it already holds.
class Saver final : public StateVisitor {
 public:
  explicit Saver(GameState& s) : s_(s) {}
  void Raw(void* data, size_t n) override {
    if (s_.bytes.size() < at_ + n) s_.bytes.resize(at_ + n);
    std::memcpy(s_.bytes.data() + at_, data, n);
    at_ += n;
  }
  void Text(std::string& text) override {
    if (texts_ == s_.texts.size()) s_.texts.emplace_back();
    s_.texts[texts_++] = text;
  }
  void Picture(Surface& surface) override {
    if (pictures_ == s_.pictures.size()) s_.pictures.emplace_back();
    CopySurface(s_.pictures[pictures_++], surface);
  }
  void Finish() {
    s_.bytes.resize(at_);
    s_.texts.resize(texts_);
    s_.pictures.resize(pictures_);
  }

 private:
  GameState& s_;
  size_t at_ = 0, texts_ = 0, pictures_ = 0;
};

// Copies a GameState back into the live state. A state shorter than the live layout (which a
// state saved by this program never is) leaves the rest as it is.
class Restorer final : public StateVisitor {
 public:
  explicit Restorer(const GameState& s) : s_(s) {}
  void Raw(void* data, size_t n) override {
    if (at_ + n <= s_.bytes.size()) std::memcpy(data, s_.bytes.data() + at_, n);
    at_ += n;
  }
  void Text(std::string& text) override {
    if (texts_ < s_.texts.size()) text = s_.texts[texts_];
    ++texts_;
  }
  void Picture(Surface& surface) override {
    if (pictures_ < s_.pictures.size()) CopySurface(surface, s_.pictures[pictures_]);
    ++pictures_;
  }

 protected:
  const GameState& s_;
  size_t at_ = 0, texts_ = 0, pictures_ = 0;
};

// Like the restorer, but the working surfaces are only cleared: their sizes come from the
// window's load and the start state has none.
class Resetter final : public StateVisitor {
 public:
  explicit Resetter(const GameState& start) : values_(start) {}
  void Raw(void* data, size_t n) override { values_.Raw(data, n); }
  void Text(std::string& text) override { values_.Text(text); }
  void Picture(Surface& surface) override {
    if (&surface == &MESWI) {
      surface.visible = false;  // it keeps its frame picture
      return;
    }
    ClearSurface(surface);
  }

 private:
  Restorer values_;
};

// Every global as its definition gives it; taken by CaptureStartState before anything runs.
GameState StartState;
bool StartStateTaken = false;

}  // namespace

void SaveGameState(GameState& state) {
  Saver saver(state);
  VisitGameState(saver);
  saver.Finish();
}

void RestoreGameState(const GameState& state) {
  // The stage's tile sheet goes with the state as its number; its pictures are the sheet's.
  const Integer sheetShown = LoadedTileSheet;
  Restorer restorer(state);
  VisitGameState(restorer);
  if (LoadedTileSheet != sheetShown) UseStageTileSheet(LoadedTileSheet);
}

void CaptureStartState() {
  SaveGameState(StartState);
  StartStateTaken = true;
}

void ResetGameState() {
  if (!StartStateTaken) {
    // A programming fault, not a player's: resetting to values never taken would zero everything.
    std::fputs("orvante: the start state was reset before it was captured\n", stderr);
    std::abort();
  }
  // Every picture is cleared, even those left alone while no picture is wanted.
  const bool picture = PictureWanted;
  PictureWanted = true;
  Resetter resetter(StartState);
  VisitGameState(resetter);
  PictureWanted = picture;
}

uint64_t GameStateChecksum(const GameState& state) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  auto add = [&h](const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      h = (h ^ w) * 0x100000001B3ull + (h >> 29);
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  };
  add(state.bytes.data(), state.bytes.size());
  for (const std::string& t : state.texts) add(t.data(), t.size());
  for (const Surface& s : state.pictures) add(s.pixels.data(), s.pixels.size() * sizeof(Colour));
  return h;
}

namespace {

class PlayHasher final : public StateVisitor {
 public:
  void Raw(void* data, size_t n) override {
    // The frame's start on the host's clock paces the window, and the hit map's pending copy
    // is how the map is kept, not what it holds (that is added read pixel by pixel).
    if (data != &LaterHitMap && data != &FrameStartTime) Add(data, n);
  }
  void Text(std::string& text) override { Add(text.data(), text.size()); }
  void Picture(Surface& surface) override {
    if (&surface == &MASTER[2]) Add(surface.pixels.data(), surface.pixels.size() * sizeof(Colour));
  }
  void Add(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  }
  uint64_t h = 0xCBF29CE484222325ull;
};

}  // namespace

uint64_t PlayChecksum() {
  PlayHasher hasher;
  VisitGameState(hasher);
  for (int y = 0; y < HATBG.height; ++y)
    for (int x = 0; x < HATBG.width; ++x) {
      const Colour c = HitMapPixel(x, y);
      hasher.Add(&c, sizeof c);
    }
  return hasher.h;
}
