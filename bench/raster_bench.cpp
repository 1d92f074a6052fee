// Speed of the raster operations: each of the four over a whole 544x544 layer and over a
// sprite-sized cell, with memcpy of the same bytes as the yardstick for the full-surface copy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "render/surface.h"

namespace {

Surface Make(int w, int h, Colour c) {
  Surface s;
  s.background = c;
  ResizeSurface(s, w, h);
  for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = (c + static_cast<Colour>(i * 2654435761u)) & 0x00FFFFFF;
  return s;
}

void Rop544(benchmark::State& state) {
  const Rop rop = static_cast<Rop>(state.range(0));
  Surface dst = Make(544, 544, 0x123456), src = Make(544, 544, 0x654321);
  for (auto _ : state) {
    BitBlt(dst, 0, 0, 544, 544, src, 0, 0, rop);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 544 * 544);
  state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * 544 * 544 / 1e6,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(Rop544)->Arg(SRCCOPY)->Arg(SRCAND)->Arg(SRCPAINT)->Arg(SRCINVERT);

void Memcpy544(benchmark::State& state) {
  Surface dst = Make(544, 544, 0x123456), src = Make(544, 544, 0x654321);
  for (auto _ : state) {
    std::memcpy(dst.pixels.data(), src.pixels.data(), dst.pixels.size() * sizeof(Colour));
    benchmark::ClobberMemory();
  }
  state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * 544 * 544 / 1e6,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(Memcpy544);

// A 48x32 sprite drawn as a pair (mask, then picture) at an odd place on the playfield.
void SpritePair(benchmark::State& state) {
  const Rop rop = static_cast<Rop>(state.range(0));
  Surface dst = Make(480, 480, 0), sheet = Make(48, 96, 0xFFFFFF);
  for (auto _ : state) {
    BitBlt(dst, 213, 117, 48, 32, sheet, 0, 32, rop);
    benchmark::ClobberMemory();
  }
  state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * 48 * 32 / 1e6,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(SpritePair)->Arg(SRCCOPY)->Arg(SRCAND)->Arg(SRCPAINT)->Arg(SRCINVERT);

}  // namespace
