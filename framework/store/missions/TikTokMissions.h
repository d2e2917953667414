// The mini-game platform's two missions. This build has no host, so each request fails and then completes, at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace zelto {

// Takes one request at a time. The host answers through its actions, as messages to its node.
class MissionBridge : public Component {
public:
    using Text = const std::string&;

    static bool CanUse(std::string_view apiName) { return false; }
    void Describe(Fields& f) override;

protected:
    struct Request {
        Callback<> succeeded = {};
        // Takes whether the reward can be received.
        Callback<bool> rewardChecked = {};
        Callback<Text> failed = {};
        Callback<> completed = {};
    };

    // The one bridge of this class, made on first use.
    template <class T>
    static T& Instance() {
        static Ref<T> instance;
        if (!instance) {
            instance = Node::Create(T::BridgeObjectName)->template Add<T>();
            instance->GetNode().KeepAcrossScenes();
        }
        return *instance;
    }

    void Ask(std::string_view apiName, Request asked);
    // Forgets the request under way, whose callbacks are then never called.
    void Forget() { request = {}; }
    void OnSucceeded(Text);
    void OnRewardChecked(Text canReceiveReward);

private:
    void OnRequestFailed(Text error);
    void OnRequestCompleted(Text);

    std::optional<Request> request;
};

class TikTokRevisitGame : public MissionBridge {
public:
    static constexpr const char* BridgeObjectName = "TikTokRevisitGameBridge";

    static bool CanStartEntranceMission() { return false; }
    static bool CanGetEntranceMissionReward() { return false; }
    static void StartEntranceMission(Callback<> onSuccess, Callback<Text> onFail, Callback<> onComplete);
    static void GetEntranceMissionReward(Callback<bool> onSuccess, Callback<Text> onFail, Callback<> onComplete);
    static void ClearCallbacks() { Instance<TikTokRevisitGame>().Forget(); }

    void Describe(Fields& f) override;
};

class TiktokCreateShortcutGame : public MissionBridge {
public:
    static constexpr const char* BridgeObjectName = "TiktokCreateShortcutGameBridge";

    static bool CanAddShortcut() { return false; }
    static bool CanGetShortcutMissionReward() { return false; }
    static void AddShortcut(Callback<> onSuccess, Callback<Text> onFail, Callback<> onComplete);
    static void GetShortcutMissionReward(Callback<bool> onSuccess, Callback<Text> onFail, Callback<> onComplete);
    static void ClearCallbacks() { Instance<TiktokCreateShortcutGame>().Forget(); }

    void Describe(Fields& f) override;
};

} // namespace zelto
