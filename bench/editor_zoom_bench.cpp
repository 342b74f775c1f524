// Editor canvas speed at every zoom: one frame of a 100 x 100 level with a tile in every cell, from the middle of the level, with the tile set scaled for the zoom once beforehand.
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

// state.range(0): the zoom in percent.
void BM_EditorCanvasFrameZoomed(benchmark::State& state) {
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
    canvas.zoom = double(state.range(0)) / 100;
    canvas.mouseX = 300;  // away from the edges: the view stays and the tile preview is drawn
    canvas.mouseY = 200;
    canvas.pointerInside = true;
    qm::centreViewOn(canvas, level, 50, 50);
    const qm::ZoomedPictures zoomed = qm::zoomPictures(tiles, interface, canvas.zoom);
    qm::Surface surface(784, 480);
    for (auto _ : state) {
        const qm::PointerKind pointer = qm::scrollLevelView(canvas, level, 16);
        qm::drawLevelCanvas(canvas, surface, level, tiles, interface, pointer, {}, &zoomed);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EditorCanvasFrameZoomed)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// Scaling the tile set when the zoom changes.
void BM_EditorZoomPictures(benchmark::State& state) {
    const char* dir = std::getenv("QM_DATA_DIR");
    if (!dir || !*dir) {
        state.SkipWithError("QM_DATA_DIR is not set");
        return;
    }
    qm::PictureList tiles, interface;
    if (!loadPictures(std::string(dir) + "/computer.dxg", tiles, state) ||
        !loadPictures(std::string(dir) + "/editor.dxg", interface, state))
        return;
    for (auto _ : state) benchmark::DoNotOptimize(qm::zoomPictures(tiles, interface, double(state.range(0)) / 100));
}
BENCHMARK(BM_EditorZoomPictures)->Arg(25)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
