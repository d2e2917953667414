// Times full screens against the reference frame of one blended layer. The budget is 6 references and 40 draw calls.

#include <benchmark/benchmark.h>

#include "engine/loop/Loop.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameTiming.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace {

constexpr int FramesPerSecond = 60;

void RunOneSecond() {
    for (int frame = 0; frame < FramesPerSecond; ++frame) Loop::RunFrame(1.0 / FramesPerSecond);
}

// Gives the page a second of frames, and the popup another, so that transitions shorter than that
// are over before the measurement.
void KitFrame(benchmark::State& state, bool withPopup) {
    (void)Scenes::Load("Kit");
    RunOneSecond();
    // Looked for among inactive nodes too, since the popup may be hidden until it gets the
    // message.
    if (withPopup) World::FindNode("QuestsPopup", Search::IncludeInactive)->SendMessage("Show");
    RunOneSecond();

    for (auto _ : state) {
        const FrameTiming::Times times = FrameTiming::Measure();
        // Manual timing takes seconds and reports this figure instead of the loop's own duration,
        // so the cost of the reference stays out of it.
        state.SetIterationTime(times.scene);
        state.counters["references"] = times.Ratio();
        state.counters["reference_ms"] = times.reference * 1000;
    }
    state.counters["draw_calls"] = DrawList::Current().DrawCalls();
}

// One iteration, because each pass overwrites the counters.
BENCHMARK_CAPTURE(KitFrame, Page, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KitFrame, PopupOverPage, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Screen::FitToWindow(540, 960);
    benchmark::RunSpecifiedBenchmarks();
}
