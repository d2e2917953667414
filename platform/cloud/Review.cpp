/*
 * Plays the two steps of a review, each of which can be made to fail by a setting.
 */
#include "platform/cloud/Review.h"

#include "platform/cloud/SystemDialog.h"
#include "platform/storage/Settings.h"

namespace platform::Review {
namespace {

bool Fails(std::string_view stage) {
    return Settings::Text("standIns.review.fail") == stage;
}

} // namespace

Task<bool> RequestFlow() {
    co_await NextFrame();
    co_return !Fails("request");
}

Task<bool> LaunchFlow() {
    co_await NextFrame();
    if (Fails("launch")) co_return false;
    // The answer is dropped, so a yes and a no both end in true.
    co_await SystemDialog::Ask("platform/cloud/review-card");
    co_return true;
}

} // namespace platform::Review
