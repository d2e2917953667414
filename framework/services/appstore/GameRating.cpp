/*
 * Runs the review as a coroutine on the singleton, launching the card only once the request for it
 * has succeeded.
 */
#include "framework/services/appstore/GameRating.h"

#include "framework/core/device/ApplicationExt.h"
#include "platform/cloud/Review.h"

namespace zelto {

REGISTER_CLASS(GameRating);

void GameRating::Show() {
    Ins()->ShowInAppReview();
}

Task<> GameRating::ShowInAppReview() {
    if (!co_await platform::Review::RequestFlow()) co_return;
    if (co_await platform::Review::LaunchFlow()) ApplicationExt::OpenStoreReview();
}

} // namespace zelto
