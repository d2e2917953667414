// The local store's own screen, which asks whether to buy. It lies above the app, and outlives scenes and popups.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace platform {

struct Listing;

class PurchaseSheet : public Component {
public:
    static Ref<PurchaseSheet> Open(const Listing& listing);

    // True for Buy, after which the sheet shows that it is busy. Cancel and the back button give false.
    Task<bool> Answer() const { return answer.GetTask(); }
    Task<> Close();

    void Describe(Fields& f) override;

protected:
    void OnUpdate() override;

private:
    void SlideIn();
    void OnBuy();
    void OnCancel();

    Ref<Node> dim;
    Ref<Node> panel;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> price;
    Ref<Node> buttons;
    Ref<Node> spinner;
    CompletionSource<bool> answer;
};

} // namespace platform
