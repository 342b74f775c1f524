// Editor canvas speed: one frame of a 100 x 100 level with a tile in every cell, drawn with the stock tile set and interface pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "editor/main/level_canvas.h"
#include "platform/data_package.h"

namespace {

bool loadPictures(const std::string& path, qm::PictureList& out, benchmark::State& state) {
    qm::DataPackage package;
    std::string error;
    if (!qm::loadDataPackage(path, package, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    out = std::move(package.pictures);
    return true;
}

void BM_EditorCanvasFrame(benchmark::State& state) {
    const char* dir = std::getenv("QM_DATA_DIR");
    if (!dir || !*dir) {
        state.SkipWithError("QM_DATA_DIR is not set (point it at the folder of the built programs and their .dxg files)");
        return;
    }
    qm::PictureList tiles, interface;
    if (!loadPictures(std::string(dir) + "/computer.dxg", tiles, state) ||
        !loadPictures(std::string(dir) + "/editor.dxg", interface, state))
        return;
    qm::EditorLevel level;
    level.makeNew();
    level.width = level.height = 100;
    // Every palette code in turn, one cell in seven drawn on top.
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 100; ++c)
            level.cell(r, c) = {12 + (r * 100 + c) % 60, 0, (r + c) % 7 == 0 ? qm::kLayerOnTop : qm::kLayerNormal, 0};
    qm::LevelCanvasState canvas;
    canvas.scrollX = 1800;  // the middle of the level
    canvas.scrollY = 1800;
    canvas.mouseX = 300;    // away from the edges: the view stays and the tile preview is drawn
    canvas.mouseY = 200;
    qm::Surface surface(784, 480);
    for (auto _ : state) {
        qm::levelCanvasFrame(canvas, surface, level, tiles, interface, 16);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EditorCanvasFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
