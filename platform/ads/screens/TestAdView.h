// A test ad on a canvas of its own, over the game: one of a few made-up products, in turn.
#pragma once

#include <optional>

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace platform {

class TestAdView : public Component {
public:
    // It outlives scenes.
    static Ref<TestAdView> Create(std::string_view templateId);
    // The products' pictures, read off the frame for an ad that is about to be shown (Texture::DecodeAhead), or let
    // go when it is not to be after all.
    static void ReadPicturesAhead();
    static void ForgetPicturesReadAhead();

    // In screen pixels, from the bottom left. The frame is scaled to the height and stretched to the width.
    void Place(Vec2 corner, Vec2 size);
    void SetTextColors(Color text, Color action);
    void SetBackgroundColor(Color color);
    void ShowNextCreative();
    void Remove();

    void Describe(Fields& f) override;

    Event<> onClicked;

private:
    void OnAction();

    Ref<Node> frame;
    Ref<Image> background;
    Ref<Image> picture;
    Ref<Label> headline;
    Ref<Label> slogan;
    Ref<Label> actionText;
    // However narrow the place, the frame is laid out at least this wide.
    float minWidth = 0;
    float authoredHeight = 0;
    // Of the creatives, the one shown.
    std::optional<size_t> creative;
};

} // namespace platform
