// The mode's start-up step that settles the player's id and display name, and greets the player with a toast. The
// name is the signed-in account's, the game-services account's, or a generated one.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/async/Task.h"
#include "framework/services/boot/BootStep.h"

namespace CoreKavo {

enum class ChangeNameStatus { FirstLogin = 0, AutoNamed = 1, UserNamed = 2 };
enum class AuthType { Anonymous = 0, Google = 1, PlayGames = 2, Facebook = 3, Apple = 4, GameCenter = 5 };

struct ScriptLocalization {
    static constexpr std::string_view TXT_HELLO_USER_NAME = "Welcome, {0}! Your adventure awaits!";
    static constexpr std::string_view TXT_ANONYMOUS_PLEASE_LOG_IN =
        "You’re playing as a guest. Log in to save your progress!";
    static constexpr std::string_view TXT_USER_NOT_AUTHENTICATED = "User not authenticated. Please try again!";
    static constexpr std::string_view TXT_LOAD_LEADERBOARD_FAILED =
        "Failed to load leaderboard. Please try again later!";
};

class SocialLogin : public zelto::BootStep {
public:
    std::string ToString() const override { return "Social Login"; }
    // The greeting with the name in place of "{0}".
    static std::string HelloText(std::string_view name);
    // The step's work: the step completes when it ends, however it ends.
    static Task<> Run();

protected:
    void OnStep() override;

private:
    static Task<> SocialOnly();
    static Task<> Authenticated();
    static ChangeNameStatus IsFirstChangeName();
    static void SetIsFirstChangeName(ChangeNameStatus status);
};

// Set aside for syncing the remote player data: done at once, or 0.2 s later when remote data is stored.
class LoadDataExt : public zelto::BootStep {
public:
    void Describe(Fields& f) override;
    std::string ToString() const override { return "Load Data Ext"; }

    std::string userCollectionName = "UsersData";
    Ref<Node> prefabCore;
    Ref<Node> coreManager;

protected:
    void OnStep() override;
};

} // namespace CoreKavo
