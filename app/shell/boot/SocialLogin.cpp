/*
 * Runs once per player: RunAsync stops early if the IsGetStoreName flag is set, and otherwise
 * finds a name, saves it, sets the flag and updates the leaderboard. Sign-in and the name update
 * each race a timer, so a slow service holds the boot for about 13 seconds at most.
 */
#include "app/shell/boot/SocialLogin.h"

#include <cstring>

#include "app/shell/common/GameUIManager.h"
#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/services/account/Authenticate.h"
#include "framework/store/leaderboards/Leaderboard.h"
#include "platform/storage/Crypto.h"

namespace {

constexpr int SocialLoginTimeoutMs = 8000;
constexpr int LeaderboardTimeoutMs = 5000;

// The work goes on after the limit, unheard.
template <class T>
Task<bool> EndsWithin(Task<T> work, int milliseconds) {
    // FirstOf gives the place of the task that ended first, so 0 means the work beat the timer.
    // The limit of 8000 ms becomes 8 unscaled seconds, which run on even if game time is paused.
    co_return co_await FirstOf(work, AsTask(UnscaledSeconds(static_cast<float>(milliseconds) / 1000))) == 0;
}

Task<std::string> FindName() {
    try {
        // The task is kept in a variable because its result is read after the race.
        const Task<platform::SocialUser> signIn = zelto::Authenticate::LoadSocialUser();
        if (co_await EndsWithin(signIn, SocialLoginTimeoutMs)) co_return signIn.Result().userName;
        Log::Warning("[Social Login] - sign-in timed out after {}ms, falling back to a generated name",
                     SocialLoginTimeoutMs);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    co_return "User_" + SocialLogin::GenerateID();
}

Task<> UpdateLeaderboard() {
    try {
        // However the name update ends, the cash score goes.
        if (!co_await EndsWithin(zelto::Leaderboard::UpdateName(GameUIManager::LeaderboardID), LeaderboardTimeoutMs))
            Log::Warning("[Social Login] - Leaderboard.UpdateName timed out after {}ms", LeaderboardTimeoutMs);
        CashLeaderboard::SubmitCash();
    } catch (const std::exception& error) {
        Log::Error("[Social Login] - leaderboard update failed: {}", error.what());
    }
}

} // namespace

std::string SocialLogin::GenerateID() {
    uint32_t number = 0;
    // The remainder keeps eight digits and the format pads with zeros: 4,200,000,042 gives
    // "00000042".
    std::memcpy(&number, platform::Crypto::RandomBytes(sizeof number).data(), sizeof number);
    return fmt::format("{:08}", number % 100'000'000);
}

REGISTER_CLASS(SocialLogin);

void SocialLogin::OnStep() {
    CompleteAfter(RunAsync());
}

Task<> SocialLogin::RunAsync() {
    try {
        Log::Info("[Social Login] - Start {}", UserProperty::IsGetStoreName());
        if (UserProperty::IsGetStoreName() != 0) co_return;

        UserProperty::SetName(co_await FindName());
        // Set only after the name is stored, so a failure before this line leaves the next boot to
        // try again.
        UserProperty::IsGetStoreName.Set(1);
        Log::Info("[Social Login] - {} {}", UserProperty::Name(), UserProperty::UserId());
        co_await UpdateLeaderboard();
    } catch (const std::exception& error) {
        Log::Error("[Social Login] - unexpected failure: {}", error.what());
    }
}
