#include "platform/ads/screens/TestAdScreen.h"

#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "platform/ads/screens/TestAdView.h"

namespace platform {

REGISTER_CLASS(TestAdScreen);

Ref<TestAdScreen> TestAdScreen::Open(bool rewarded) {
    const Ref<TestAdView> view = TestAdView::Create("platform/ads/full-screen");
    const Ref<TestAdScreen> screen = view->Get<TestAdScreen>();
    view->onClicked.Add(screen, [screen] { screen->onClicked(); });
    screen->isCounting = rewarded;
    screen->rewardRow->SetActive(rewarded);
    screen->status->SetParameter("seconds", CeilToInt(RewardSeconds));
    return screen;
}

void TestAdScreen::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("rewardRow", rewardRow);
    f.Required("progress", progress);
    f.Required("status", status);
    f.Required("earnedMark", earnedMark);
    f.Action("Close", &TestAdScreen::Close);
}

void TestAdScreen::OnUpdate() {
    if (isCounting) CountDown();
    if (Input::BackPressed()) {
        Input::ConsumeBack();
        Close();
    }
}

void TestAdScreen::CountDown() {
    watched += Time::UnscaledDelta();
    progress->SetProgressAtOnce(Clamp01(watched / RewardSeconds));
    if (watched < RewardSeconds) return status->SetParameter("seconds", CeilToInt(RewardSeconds - watched));

    isCounting = false;
    status->SetTerm("TXT_TEST_AD_EARNED");
    earnedMark->SetActive(true);
    onRewardEarned();
}

void TestAdScreen::Close() {
    Get<TestAdView>()->Remove();
    onClosed();
}

} // namespace platform
