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

inline namespace engine {
class Label;
}
namespace zelto {
class UICountDownTime;
class UIRewardDetail;
} // namespace zelto

namespace Match3::Feature::FLuckyBox {

// One box: opened, it pops its prize in and lights it when the player received it; picked, its bubble pops first.
class UILuckyBoxExt : public zelto::UILuckyBox {
public:
    void SetData(const std::shared_ptr<zelto::LuckyBox>& shown) override;
    void ClickEffect(std::function<void()> callBack);
    void Describe(Fields& f) override;

protected:
    void OnStart() override;

private:
    Ref<Node> effectNode;
    Ref<Node> clickEffectNode;
    Ref<Node> openFrame;
    Ref<Node> bubbleNode;
};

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
    void OnWillHide() override;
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
    Ref<zelto::UICountDownTime> countDownTime;
    Ref<zelto::UIRewardDetail> uiRewardDetail;

    std::shared_ptr<zelto::LuckyBoxes> luckyBoxes;
    zelto::UIListContainer<std::shared_ptr<zelto::LuckyBox>, zelto::UILuckyBox> widgets;
    bool extraAllowed = false;
    bool revealing = false;
};

// The home's lucky-box button: a mark while a box is left to pick, the wait for the next board once none is.
class UILuckyBoxButton : public UIBaseFeatureButton {
public:
    UILuckyBoxButton() : UIBaseFeatureButton(static_cast<int>(FeatureUnlock::LuckyBox)) {}
    void ButtonHandler() override { Opened(LuckyBoxPopup::Show().Get()); }
    void UpdateStatus();
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> canClaimNode;
    Ref<Node> timeNode;
};

// The scope under which the popup tells the button that the board may have moved.
inline constexpr const char* kUpdateDailyClaimStatus = "UpdateDailyClaimStatus";

// The daily reset of the picked prizes, once a run.
void CheckLuckyBox();

} // namespace Match3::Feature::FLuckyBox
