// The editor's undo history on a 100 x 100 level: undo and redo of a stroke, recording one, and the memory of 1,000 steps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>

#include "editor/main/editor_state.h"
#include "editor/main/mouse_editing.h"
#include "editor/main/store_edits.h"

namespace {

// An editor state holding one level of 100 x 100 cells, on the canvas.
void openLargeLevel(qm::EditorState& state) {
    state.fileOpen = true;
    state.store.header.levelCount = 1;
    qm::EditorLevel& level = state.store.level(1);
    level.makeNew();
    level.width = level.height = 100;
    state.currentLevel = 1;
}

// A stroke as a drag paints it: `cells` cells along a random walk from a random cell, each
// painted with `code`; one step of the history.
void paintStroke(qm::EditorState& state, std::mt19937& random, int cells, int code) {
    std::uniform_int_distribution<int> place(1, 100), turn(0, 3);
    int row = place(random), column = place(random);
    qm::beginStroke(state, 1, "paint");
    for (int i = 0; i < cells; ++i) {
        qm::paintStep(state.store.level(1), code, {row, column}, qm::PaintMode::Drag, {});
        switch (turn(random)) {
        case 0: row = row < 100 ? row + 1 : row - 1; break;
        case 1: row = row > 1 ? row - 1 : row + 1; break;
        case 2: column = column < 100 ? column + 1 : column - 1; break;
        default: column = column > 1 ? column - 1 : column + 1; break;
        }
    }
    qm::finishStroke(state);
}

// A stroke over every cell of the level, as a fill of the whole level would be.
void paintWholeLevel(qm::EditorState& state, int code) {
    qm::beginStroke(state, 1, "paint");
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 100; ++c) qm::paintStep(state.store.level(1), code, {r, c}, qm::PaintMode::Drag, {});
    qm::finishStroke(state);
}

// Undo and redo of one stroke of range(0) cells.
void BM_UndoRedoStroke(benchmark::State& bench) {
    qm::EditorState state;
    openLargeLevel(state);
    std::mt19937 random(7);
    paintStroke(state, random, int(bench.range(0)), 20);
    for (auto _ : bench) {
        state.history.undo(state.store);
        state.history.redo(state.store);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UndoRedoStroke)->Arg(200)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Painting a stroke of range(0) cells and keeping it as a step (the work at the button's release).
void BM_RecordStroke(benchmark::State& bench) {
    qm::EditorState state;
    openLargeLevel(state);
    std::mt19937 random(7);
    int code = 12;
    for (auto _ : bench) {
        paintStroke(state, random, int(bench.range(0)), code);
        code = code == 40 ? 12 : code + 1;
        bench.PauseTiming();
        state.history.clear();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_RecordStroke)->Arg(200)->Unit(benchmark::kMicrosecond);

// The memory of 1,000 steps: strokes of range(0) cells on random walks (0: every stroke covers
// the whole level), each with the next palette code. Counters: the bytes the history says it
// keeps, and the heap the process gained, in MB.
void BM_MemoryOf1000Strokes(benchmark::State& bench) {
    for (auto _ : bench) {
        qm::EditorState state;
        openLargeLevel(state);
        std::mt19937 random(11);
        const std::size_t heapBefore = mallinfo2().uordblks;
        for (int i = 0; i < 1000; ++i) {
            int code = 12 + i % 60;
            if (code == 16) code = 20;  // not 16, the first stroke over the new level would change nothing
            if (bench.range(0) == 0)
                paintWholeLevel(state, code);
            else
                paintStroke(state, random, int(bench.range(0)), code);
        }
        const std::size_t heapAfter = mallinfo2().uordblks;
        bench.counters["steps"] = double(state.history.stepCount());
        bench.counters["history_MB"] = double(state.history.memoryBytes()) / 1e6;
        bench.counters["heap_MB"] = double(heapAfter - heapBefore) / 1e6;
    }
}
BENCHMARK(BM_MemoryOf1000Strokes)->Arg(200)->Arg(1000)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
