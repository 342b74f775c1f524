// Level drawing speed: the game's three passes over a 100 x 100 level with its border ring, clipped to the play area.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/level_view.h"

namespace {

// A 40 x 40 cell whose 1600 pixels all share one colour, with the top byte forced to 0xFF so every
// pixel is opaque even though the item is marked transparent.
qm::PictureItem makeCell(std::uint32_t colour) {
    qm::PictureItem item;
    item.width = item.height = item.patternWidth = item.patternHeight = 40;
    item.transparent = true;
    item.pixels.assign(1600, 0xFF000000u | colour);
    return item;
}

void drawPlayfield(benchmark::State& state) {
    qm::PictureList tiles;
    // Twenty plain tiles; tile k has colour k * 0x0A0B0C, so k = 3 gives 0x1E2124.
    for (std::uint32_t k = 0; k < 20; ++k) tiles.items.push_back(makeCell(k * 0x0A0B0C));
    auto grid = std::make_unique<qm::TileGrid>();
    // Rows and columns 0 to 101 give 102 x 102 cells: the 100 x 100 level and one ring around it.
    for (int r = 0; r <= 101; ++r)
        for (int c = 0; c <= 101; ++c) {
            qm::TileCell& cell = grid->at(r, c);
            cell.tile = (r * 7 + c) % 20;
            // Cells whose r + c is a multiple of 10, such as (3, 7), go to the on-top pass.
            cell.layer = (r + c) % 10 == 0 ? qm::kLayerOnTop : qm::kLayerNormal;
        }
    qm::Surface surface(640, 480);
    surface.setClip({0, 0, 640, 401});
    const int camX = -1800, camY = -1800;  // the middle of the level
    for (auto _ : state) {
        for (std::int32_t layer : {qm::kLayerNormal, qm::kLayerMultiCell, qm::kLayerOnTop}) {
            qm::LevelViewPass pass;
            // The normal pass draws the ring too (0 to 101); the other two passes draw only the
            // level (1 to 100).
            pass.firstRow = pass.firstColumn = layer == qm::kLayerNormal ? 0 : 1;
            pass.lastRow = pass.lastColumn = layer == qm::kLayerNormal ? 101 : 100;
            pass.scrollX = -camX;
            pass.scrollY = -camY;
            pass.layers = qm::LayerFilter::only(layer);
            qm::drawLevelView(surface, *grid, tiles, pass);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(drawPlayfield);

}  // namespace
