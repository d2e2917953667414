// The store's in-app review. The stand-in shows a card that says what it is, and sends nothing.
#pragma once

#include "engine/core/async/Task.h"

// Each gives false for an error. The setting "standIns.review.fail" names the one to fail: "request" or "launch".
namespace platform::Review {

Task<bool> RequestFlow();
// Ends when the card has closed. It never tells whether a review was given.
Task<bool> LaunchFlow();

} // namespace platform::Review
