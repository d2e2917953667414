// Times full screens against a reference frame of one blended layer. The budget is 6 references and 40 draw calls.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/loop/Loop.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr int ReferenceTextureSize = 1024;
constexpr int Samples = 101;

void RunOneSecond() {
    for (int frame = 0; frame < FramesPerSecond; ++frame) Loop::RunFrame(1.0 / FramesPerSecond);
}

void Open(std::string_view scene) {
    (void)Scenes::Load(scene);
    RunOneSecond();
}

// The median leaves out the first frame, which compiles shaders and uploads textures.
double MedianDrawSeconds() {
    std::vector<double> seconds;
    for (int sample = 0; sample < Samples; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        Window::DrawAndWait();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    return seconds[Samples / 2];
}

// A clear and one full-screen quad: blended, tinted and bilinear.
double ReferenceSeconds() {
    Open("Empty");
    const Ref<Node> node = Node::Create("Reference");
    node->Add<Canvas>();
    const Ref<Image> image = node->Add<Image>();
    image->SetSprite(Sprite::Create(Texture::Create(Bitmap(ReferenceTextureSize, ReferenceTextureSize))));
    image->SetColor({0.9f, 0.8f, 0.7f, 0.8f});
    return MedianDrawSeconds();
}

void KitFrame(benchmark::State& state, bool withPopup) {
    const double reference = ReferenceSeconds();
    Open("Kit");
    if (withPopup) World::FindNode("QuestsPopup", Search::IncludeInactive)->SendMessage("Show");
    RunOneSecond();

    for (auto _ : state) {
        const double seconds = MedianDrawSeconds();
        state.SetIterationTime(seconds);
        state.counters["references"] = seconds / reference;
    }
    state.counters["reference_ms"] = reference * 1000;
    state.counters["draw_calls"] = DrawList::Current().DrawCalls();
}

BENCHMARK_CAPTURE(KitFrame, Page, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KitFrame, PopupOverPage, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Screen::FitToWindow(540, 960);
    benchmark::RunSpecifiedBenchmarks();
}
