/*
 * Keeps the subscribed topics in memory, and uses their number to tell when to announce a token.
 */
#include "platform/cloud/Messaging.h"

#include <vector>

#include "platform/storage/Crypto.h"
#include "platform/storage/Settings.h"

namespace platform::Messaging {
namespace {

std::vector<std::string> topics;

} // namespace

Task<> Subscribe(std::string topic) {
    co_await NextFrame();
    if (std::ranges::count(topics, topic) > 0) co_return;
    topics.push_back(std::move(topic));
    // Topics are never removed and repeats return earlier, so the count is 1 here just once and
    // one token is announced.
    if (topics.size() == 1) onTokenReceived(Crypto::NewGuid());
}

Task<bool> RequestPermission() {
    co_await NextFrame();
    co_return !Settings::Bool("standIns.messaging.fail");
}

} // namespace platform::Messaging
