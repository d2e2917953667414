// The lucky box of each matching mode, "LuckyBox": one box of the framework's board is picked free and granted; then a
// rewarded ad buys one more pick, or "no more" reveals the rest, which are shown and not granted. A reveal draws all
// the boxes it opens when it starts, so a popup closed halfway reopens revealed and sells no other pick.
#pragma once

#include <functional>
#include <memory>

#include "engine/motion/Routine.h"
#include "engine/scene/SceneFields.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/gatcha/widgets/UILuckyBox.h"
#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

inline namespace engine {
class Label;
}
namespace zelto {
class UICountDownTime;
class UIRewardDetail;
} // namespace zelto

namespace tilematch::luckybox {

// The scope under which the popup tells the button that the board may have moved.
inline constexpr const char* kUpdateDailyClaimStatus = "UpdateDailyClaimStatus";

// One box: opened, it pops its prize in and lights it when the player received it; picked, its bubble pops first.
class LuckyBoxExtBase : public zelto::UILuckyBox {
public:
    void SetData(const std::shared_ptr<zelto::LuckyBox>& shown) override;
    void ClickEffect(std::function<void()> callBack);
    void Describe(Fields& f) override;

protected:
    explicit LuckyBoxExtBase(const ShellMode& mode) : mode(mode) {}
    void OnStart() override;

private:
    bool Received(int configId) const;

    const ShellMode& mode;
    Ref<Node> effectNode;
    Ref<Node> clickEffectNode;
    Ref<Node> openFrame;
    Ref<Node> bubbleNode;
};

class LuckyBoxPopupBase : public zelto::BasePopup {
public:
    void SetParams() {}
    void OnNoMore();
    void OnAdsRewarded();

    void Describe(Fields& f) override;

protected:
    explicit LuckyBoxPopupBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnStart() override;
    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;
    void Bind();
    void OnBoxClicked(zelto::UILuckyBox& widget);
    void SetBoxesClickable(bool on);
    // The groups of the board's stage; grown in and shrunk out over 0.5 s, or set at once as the popup starts.
    void ShowStage(bool animate = true);
    // A group grown in from nothing or shrunk out and then hidden, over `seconds` after `delay`; one already so is
    // left as it is.
    void ScaleAnimation(const Ref<Node>& node, bool active, float seconds, float delay = 0,
                        std::function<void()> done = {});
    // Draws every closed box at once, then opens them one by one.
    // Draws and saves every closed box at once; they open on screen after `delay`, one by one.
    void Reveal(float delay);
    Routine RevealAnim(std::vector<Ref<zelto::UILuckyBox>> opened, float delay);

    const ShellMode& mode;
    Ref<Node> boxContainer;
    Ref<Node> txtInfo;
    Ref<Node> completeGroup;
    // Under `completeGroup`: the way to decline the extra pick, which comes a second after the choice does.
    Ref<Node> noMoreButton;
    Ref<Node> timeNode;
    Ref<Node> noBoard;
    Ref<Node> backButton;
    Ref<zelto::UICountDownTime> countDownTime;
    Ref<zelto::UIRewardDetail> uiRewardDetail;

    std::shared_ptr<zelto::LuckyBoxes> luckyBoxes;
    zelto::UIListContainer<std::shared_ptr<zelto::LuckyBox>, zelto::UILuckyBox> widgets;
    bool extraAllowed = false;
    bool revealing = false;
};

// A mark while a box of the board is left to pick, the wait for the next board once none is; neither without a board.
void ShowClaimStatus(const Ref<Node>& canClaimNode, const Ref<Node>& timeNode);

// Each mode's popup, under its own name.
template <class Self, const ShellMode& Mode>
class LuckyBoxPopupOf : public LuckyBoxPopupBase {
public:
    static Ref<Self> Show() { return ShowWithParamsAndMethod<Self>("LuckyBox", zelto::PopupShowMethod::NO_QUEUE); }

protected:
    LuckyBoxPopupOf() : LuckyBoxPopupBase(Mode) {}
};

// The home's lucky-box button of a mode.
template <class FeatureButton, class Popup, int Feature>
class LuckyBoxButtonOf : public FeatureButton {
public:
    LuckyBoxButtonOf() : FeatureButton(Feature) {}
    void ButtonHandler() override { this->Opened(Popup::Show().Get()); }
    void UpdateStatus() { ShowClaimStatus(canClaimNode, timeNode); }
    void Describe(Fields& f) override {
        FeatureButton::Describe(f);
        f.Optional("canClaimNode", canClaimNode);
        f.Optional("timeNode", timeNode);
    }

protected:
    void OnEnable() override {
        FeatureButton::OnEnable();
        zelto::UserGatcha::Ins()->Subscribe(kUpdateDailyClaimStatus, this, &LuckyBoxButtonOf::UpdateStatus);
    }
    void OnDisable() override {
        FeatureButton::OnDisable();
        zelto::UserGatcha::Ins()->Unsubscribe(kUpdateDailyClaimStatus, this, &LuckyBoxButtonOf::UpdateStatus);
    }

private:
    Ref<Node> canClaimNode;
    Ref<Node> timeNode;
};

// The daily reset of the picked prizes, once a run for each mode: once their day has passed, none is taken and the
// next day begins.
void CheckLuckyBox(const ShellMode& mode);

// The reset at the boot, on the mode's "GameChecking". A player who has no record of the mode yet gets it when the
// popup first opens: making the record at the boot would draw its tile pools from the rules' stream before any board.
class DailyResetCheck : public Component {
protected:
    explicit DailyResetCheck(const ShellMode& mode) : mode(mode) {}

private:
    void OnStart() override;

    const ShellMode& mode;
};

} // namespace tilematch::luckybox

namespace Match3::Feature::FLuckyBox {

class UILuckyBoxExt : public tilematch::OfMode<tilematch::luckybox::LuckyBoxExtBase, tilematch::kMatch3Shell> {};
class LuckyBoxPopup : public tilematch::luckybox::LuckyBoxPopupOf<LuckyBoxPopup, tilematch::kMatch3Shell> {};
class UILuckyBoxButton : public tilematch::luckybox::LuckyBoxButtonOf<UIBaseFeatureButton, LuckyBoxPopup,
                                                                      static_cast<int>(FeatureUnlock::LuckyBox)> {};
class CheckLuckyBox : public tilematch::OfMode<tilematch::luckybox::DailyResetCheck, tilematch::kMatch3Shell> {};

} // namespace Match3::Feature::FLuckyBox

namespace Ziriz2::Feature::FLuckyBox {

class UILuckyBoxExt : public tilematch::OfMode<tilematch::luckybox::LuckyBoxExtBase, tilematch::kZiriz2Shell> {};
class LuckyBoxPopup : public tilematch::luckybox::LuckyBoxPopupOf<LuckyBoxPopup, tilematch::kZiriz2Shell> {};
class UILuckyBoxButton : public tilematch::luckybox::LuckyBoxButtonOf<UIBaseFeatureButton, LuckyBoxPopup,
                                                                      static_cast<int>(FeatureUnlock::LuckyBox)> {};
class CheckLuckyBox : public tilematch::OfMode<tilematch::luckybox::DailyResetCheck, tilematch::kZiriz2Shell> {};

} // namespace Ziriz2::Feature::FLuckyBox
