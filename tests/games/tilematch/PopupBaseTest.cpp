// The matching modes' popup base: every listed close button runs the popup's own close handler, and touches follow
// the show and the hide; its companion makes a show a plain fade.
#include "engine/render/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "games/tilematch/popups/BasePopupExt.h"
#include "games/tilematch/popups/PairIngameBonus.h"
#include "tests/support/Harness.h"

namespace Match3 {

// Closes only on its second request, as a popup that first asks "are you sure" would.
class TwoStepPopup : public BasePopupExt {
public:
    void OnCloseButtonClick() override {
        if (++asked == 2) Hide();
    }
    int asked = 0;
};
REGISTER_CLASS(TwoStepPopup);

namespace {

TEST(TileMatchPopupBase, CloseButtonsRunTheOverrideAndTouchesFollowTheAnimations) {
    AddContent("test/TwoStep.popup.yaml", R"(
Popup: {show: {duration: 0.3, scale: 0.6}, hide: {duration: 0.3, fade: 0}}
Match3.TwoStepPopup: {listCloseButton: ["@Container/Close", "@Container/Cross"]}
children: [{name: Container, CanvasGroup: {blocksRaycasts: false},
            children: [{name: Close, Button: {}}, {name: Cross, Button: {}}]}])");
    const Ref<Popup> popup = Popups::Create<Popup>("TwoStep");
    const Ref<TwoStepPopup> base = popup->Get<TwoStepPopup>();
    popup->Show(Queueing::AtOnce);
    RunFrames(2);
    // Until the show is over, the authored state holds.
    EXPECT_FALSE(popup->ContainerGroup()->blocksRaycasts);
    RunSeconds(1);
    EXPECT_TRUE(popup->ContainerGroup()->blocksRaycasts);

    popup->GetNode().FindDescendant("Close")->Get<Button>()->Click();
    EXPECT_EQ(base->asked, 1);
    EXPECT_TRUE(popup->IsShown());
    popup->GetNode().FindDescendant("Cross")->Get<Button>()->Click();
    EXPECT_EQ(base->asked, 2);
    EXPECT_TRUE(popup->IsHiding());
    EXPECT_FALSE(popup->ContainerGroup()->blocksRaycasts);
}

TEST(TileMatchPopupBase, TheCompanionLeavesAFadeFromNothingOnlyTheTripleKeepingItsLength) {
    for (const auto& [kind, seconds] : {std::pair{"Match3", 0.8f}, std::pair{"Ziriz2", 0.5f}}) {
        AddContent(fmt::format("test/Fade{}.popup.yaml", kind), fmt::format(R"(
Popup: {{show: {{duration: 0.8, move: left, rotate: 30, scale: 0.5, fade: {{away: 0.4, duration: 0.8}}}}}}
{}.AnimBasePopupExt: {{}})",
                                                                            kind));
        const Ref<Popup> popup = Popups::Create<Popup>(fmt::format("Fade{}", kind));
        const Transition& show = popup->ShowTransition();
        EXPECT_FALSE(show.move || show.rotate || show.scale) << kind;
        ASSERT_TRUE(show.fade) << kind;
        EXPECT_EQ(show.fade->away, Value(0.0)) << kind;
        EXPECT_EQ(show.fade->duration.value_or(show.duration), seconds) << kind;
    }
}

// The pair mode's in-level bonus stands on the base: it fades in, and a claim tapped again while it hides is lost.
TEST(TileMatchPopupBase, TheInLevelBonusFadesInAndTakesNoTouchWhileItHides) {
    const Ref<Ziriz2::IngameBonusPopup> bonus = Ziriz2::IngameBonusPopup::Show(Ziriz2::IngameBonusType::time);
    Popup& popup = *bonus->Get<Popup>();
    EXPECT_FALSE(popup.ShowTransition().scale || popup.ShowTransition().move);
    RunSeconds(1);
    EXPECT_TRUE(popup.ContainerGroup()->blocksRaycasts);
    bonus->claimButton->Click();
    EXPECT_TRUE(popup.IsHiding());
    EXPECT_FALSE(popup.ContainerGroup()->blocksRaycasts);
}

} // namespace
} // namespace Match3
