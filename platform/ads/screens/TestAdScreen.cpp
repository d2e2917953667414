#include "platform/ads/screens/TestAdScreen.h"

#include <algorithm>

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

// A close asked for in this frame comes before the count, which it ends.
void TestAdScreen::OnUpdate() {
    if (Input::BackPressed()) {
        Input::ConsumeBack();
        return Close();
    }
    if (isCounting) CountDown();
}

// A frame counts as long as a frame the player watches: a stall of the app, such as the one whose back key closes the
// ad, brings the reward no nearer than that.
void TestAdScreen::CountDown() {
    watched += std::min(Time::UnscaledDelta(), MaxCountedFrameSeconds);
    progress->SetProgressAtOnce(Clamp01(watched / RewardSeconds));
    if (watched < RewardSeconds) return status->SetParameter("seconds", CeilToInt(RewardSeconds - watched));

    isCounting = false;
    status->SetTerm("TXT_TEST_AD_EARNED");
    earnedMark->SetActive(true);
    onRewardEarned();
}

void TestAdScreen::Close() {
    isCounting = false;
    Get<TestAdView>()->Remove();
    onClosed();
}

} // namespace platform
