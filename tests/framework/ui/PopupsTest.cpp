/*
 * Checks the order in which queued popups appear, how toast requests pile up in one popup, and how
 * a tooltip is placed around its target. Shows and Toasts derive from the popup classes to give
 * the tests a way to their show functions.
 */
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/ui/popups/BaseToast.h"
#include "framework/ui/popups/BaseTooltip.h"
#include "framework/ui/popups/InfoPopup.h"
#include "framework/ui/popups/UIToastContent.h"
#include "tests/support/Harness.h"

namespace zelto {

namespace {

using enum PopupShowMethod;

struct Shows : BasePopup {
    static Ref<InfoPopup> Info(PopupShowMethod method, std::string_view name = "Info") {
        return ShowWithParamsAndMethod<InfoPopup>(name, method, "text");
    }
};

struct Toasts : BaseToast {
    using BaseToast::Show;
};

// A null reference counts as not up, and so does a popup that exists but still waits its turn.
bool IsUp(const Ref<InfoPopup>& popup) {
    return popup && popup->Get<Popup>()->IsShown();
}

TEST(BasePopup, AWaiterForTheEmptyQueueLetsLaterQueuedPopupsGoFirst) {
    const auto first = Shows::Info(QUEUE);
    const auto patient = Shows::Info(QUEUE_EMPTY);
    const auto second = Shows::Info(QUEUE);
    // NO_QUEUE ignores the line, so this one stands beside the first while the other two wait.
    const auto atOnce = Shows::Info(NO_QUEUE);
    int hides = 0;
    first->onHide = {App, [&] { ++hides; }};
    RunSeconds(1);
    EXPECT_TRUE(IsUp(first) && IsUp(atOnce) && !IsUp(second) && !IsUp(patient));

    first->Hide();
    RunSeconds(1);
    // The patient one was requested before the second, yet it gives way while a QUEUE request is
    // waiting.
    EXPECT_TRUE(IsUp(second) && !IsUp(patient));
    second->Hide();
    RunSeconds(1);
    EXPECT_TRUE(IsUp(patient));
    EXPECT_EQ(hides, 1);
    EXPECT_THROW(Shows::Info(QUEUE, "Missing"), std::runtime_error);
}

TEST(BaseToast, RequestsStackUpToTheLimitAndTheLastCardHidesIt) {
    // Twelve requests against a limit of ten leave ten cards inside one visible popup.
    for (int i = 0; i < 12; ++i) Toasts::Show("SampleToast");
    RunFrames(2);
    EXPECT_EQ(Popups::VisibleCount(), 1);
    EXPECT_EQ(World::FindAll<UIToastContent>().size(), 10u);
    RunUntil([] { return !BaseToast::Ins() && !Popups::AnyVisible(); });
}

TEST(BaseTooltip, LeansTowardsTheMiddle) {
    // At x 0.4 the pivot snaps to the centre, while 0.2 and 0.8 keep their own x. The target at
    // 0.9 height flips the vertical pivot to 1 and turns the offset round.
    const struct {
        Vec2 target, pivot, offset;
    } cases[] = {{{0.2f, 0.5f}, {0.2f, 0}, {10, 20}},
                 {{0.4f, 0.5f}, {0.5f, 0}, {10, 20}},
                 {{0.8f, 0.9f}, {0.8f, 1}, {-10, -20}}};
    for (const auto& each : cases) {
        const BaseTooltip::Pose pose = BaseTooltip::PoseFor(each.target, {10, 20});
        EXPECT_EQ(pose.pivot, each.pivot);
        EXPECT_EQ(pose.offset, each.offset);
    }
}

} // namespace

} // namespace zelto
