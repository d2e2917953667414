// Keeps a play-now offer that was saved for later on the menu, as a button with a countdown that outlasts the run.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

class OfferGameplayManager : public Component {
public:
    // Empty outside the deal scene.
    static Ref<OfferGameplayManager> Ins() { return instance; }

    // An offer that is saved already keeps its deadline.
    void SaveForLater();
    void Accept();

    void Describe(Fields& f) override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { UpdateUIButton(); }
    void OnUpdate() override;

    void SetOfferSaved(bool isSaved);
    void UpdateUIButton();
    void OnShowGameplayOffer();

    static inline Ref<OfferGameplayManager> instance;

    Ref<Node> offerGameplaybtn;
    Ref<Label> timeText;
};
