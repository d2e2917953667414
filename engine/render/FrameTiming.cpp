/*
 * Builds an image node, records it into a draw list of its own and takes the node out of the scene
 * again. It then times blocking draws of the scene and of that list in turn, and returns the
 * median of each series.
 */
#include "engine/render/FrameTiming.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"

inline namespace engine {

namespace {

constexpr int Samples = 101;
constexpr int ReferenceTextureSize = 1024;

template <class Draw>
double SecondsOf(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // With an odd count the middle element is the exact median: 101 samples give index 50, with 50
    // on either side. The list must not be empty.
    return samples[samples.size() / 2];
}

} // namespace

FrameTiming::Times FrameTiming::Measure() {
    const Ref<Node> node = Node::Create("FrameReference");
    node->Add<Canvas>();
    const Ref<Image> image = node->Add<Image>();
    image->SetSprite(Sprite::Create(Texture::Blank(ReferenceTextureSize, ReferenceTextureSize)));
    image->SetColor({0.9f, 0.8f, 0.7f, 0.8f});
    DrawList reference;
    // Recorded while the node is still active, since the timed draws below work from this list
    // alone.
    reference.RebuildOverlay(*node);
    // Out of the scene's draw list at once, though destroyed only at the end of the next frame.
    node->SetActive(false);
    node->Destroy();

    std::vector<double> scene;
    std::vector<double> alone;
    for (int sample = 0; sample < Samples; ++sample) {
        scene.push_back(SecondsOf([] { Window::DrawAndWait(); }));
        alone.push_back(SecondsOf([&] { Window::DrawAndWait(reference); }));
    }
    return {Median(scene), Median(alone)};
}

} // namespace engine
