// The lucky box of the triple mode, "LuckyBox": one box of the framework's board is picked free and granted; then a
// rewarded ad buys one more pick, or "no more" reveals the rest, which are shown and not granted. A reveal draws all
// the boxes it opens when it starts, so a popup closed halfway reopens revealed and sells no other pick.
#pragma once

#include <memory>

#include "engine/motion/Routine.h"
#include "framework/progression/gatcha/widgets/UILuckyBox.h"
#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

namespace Match3::Feature::FLuckyBox {

class LuckyBoxPopup : public zelto::BasePopup {
public:
    static Ref<LuckyBoxPopup> Show();

    void SetParams() {}
    void OnNoMore();
    void OnAdsRewarded();

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void Bind();
    void OnBoxClicked(zelto::UILuckyBox& widget);
    void SetBoxesClickable(bool on);
    void ShowStage();
    // Draws every closed box at once, then opens them one by one.
    void Reveal();
    Routine RevealAnim(std::vector<Ref<zelto::UILuckyBox>> opened);

    Ref<Node> boxContainer;
    Ref<Node> txtInfo;
    Ref<Node> completeGroup;
    Ref<Node> timeNode;
    Ref<Node> noBoard;

    std::shared_ptr<zelto::LuckyBoxes> luckyBoxes;
    zelto::UIListContainer<std::shared_ptr<zelto::LuckyBox>, zelto::UILuckyBox> widgets;
    bool extraAllowed = false;
    bool revealing = false;
};

// The home's lucky-box button.
class UILuckyBoxButton : public UIBaseFeatureButton {
public:
    UILuckyBoxButton() : UIBaseFeatureButton(static_cast<int>(FeatureUnlock::LuckyBox)) {}
    void ButtonHandler() override { Opened(LuckyBoxPopup::Show().Get()); }
    void Describe(Fields& f) override;
};

// The daily reset of the picked prizes, once a run.
void CheckLuckyBox();

} // namespace Match3::Feature::FLuckyBox
