// Drawing speed: a full 640 x 480 frame of 40 x 40 tiles into a Surface, against a plain copy.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "platform/picture_list.h"
#include "platform/surface.h"

namespace {

// A 40 x 40 tile like the game's: an anti-aliased disc (clear corners, partial-alpha rim,
// opaque inside) when transparent, a full square when not.
qm::PictureItem makeTile(bool transparent) {
    qm::PictureItem item;
    item.name = "tile";
    item.width = item.height = item.patternWidth = item.patternHeight = 40;
    item.transparent = transparent;
    item.pixels.resize(1600);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const double d = std::hypot(x - 19.5, y - 19.5);
            double cover = transparent ? std::clamp(19.5 - d, 0.0, 1.0) : 1.0;
            const std::uint32_t a = std::uint32_t(std::lround(cover * 255));
            item.pixels[std::size_t(y) * 40 + x] = (a << 24) | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 6) << 8 | 0x40;
        }
    return item;
}

void drawFrame(benchmark::State& state, bool transparent, int shift) {
    const qm::PictureItem tile = makeTile(transparent);
    qm::Surface surface(640, 480);
    for (auto _ : state) {
        // Shifted frames clip the tiles at every edge, as a scrolling playfield does.
        for (int y = -shift; y < 480; y += 40)
            for (int x = -shift; x < 640; x += 40) surface.draw(tile, 0, x, y);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 640 * 480 * 4);
}

void BM_DrawTransparentTileFrame(benchmark::State& state) { drawFrame(state, true, 0); }
void BM_DrawTransparentTileFrameScrolled(benchmark::State& state) { drawFrame(state, true, 17); }
void BM_DrawOpaqueTileFrame(benchmark::State& state) { drawFrame(state, false, 0); }

// The yardstick: copying one frame's bytes.
void BM_CopyFrameBytes(benchmark::State& state) {
    qm::Surface from(640, 480), to(640, 480);
    from.fill(qm::rgb(1, 2, 3));
    for (auto _ : state) {
        std::memcpy(to.pixels(), from.pixels(), 640 * 480 * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 640 * 480 * 4);
}

}  // namespace

BENCHMARK(BM_CopyFrameBytes);
BENCHMARK(BM_DrawOpaqueTileFrame);
BENCHMARK(BM_DrawTransparentTileFrame);
BENCHMARK(BM_DrawTransparentTileFrameScrolled);
