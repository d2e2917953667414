/*
 * Links the player's records to remote data and then opens the player's document, with the boot
 * waiting until that has ended. Records of the core are linked directly, those of the floors above
 * through BootHooks. When the profile stores no remote data, the step completes without linking
 * anything.
 */
#include "framework/services/boot/steps/SyncRemoteData.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/boot/BootHooks.h"
#include "framework/services/remotedata/Firestore.h"
#include "framework/services/remotedata/RemoteDataManager.h"

namespace zelto {
namespace {

using namespace remotedata;

constexpr float SyncDelay = 0.2f;
constexpr const char* DefaultCollection = "Users";

// They hear of the document in this order.
void LinkRecords() {
    // A new record belongs at the place where it should hear of the document, also when its link
    // is a hook.
    UserCurrency::Ins()->CreateRemoteUpdater();
    UserData::Ins()->CreateRemoteUpdater();
    BootHooks::linkUserProgress();
    UserInventory::Ins()->CreateRemoteUpdater();
    BootHooks::linkUserQuest();
    BootHooks::linkUserShop();
    BootHooks::linkUserOnlineReward();
    BootHooks::linkUserArena();
    BootHooks::linkUserStore();
    BootHooks::linkUserTutorial();
}

} // namespace

REGISTER_CLASS(SyncRemoteData);

void SyncRemoteData::Describe(Fields& f) {
    BootStep::Describe(f);
    f.Optional("userCollectionName", userCollectionName);
}

void SyncRemoteData::OnStep() {
    if (!GlobalConfig::Ins()->StoreRemoteData()) return Complete();
    if (userCollectionName.empty()) userCollectionName = DefaultCollection;
    RemoteDataManager::SetFactory(std::make_unique<Firestore>());
    // Linked before the document is requested, so that the updaters exist when it arrives.
    LinkRecords();
    CompleteAfter(DoSyncRemoteData());
}

Task<> SyncRemoteData::DoSyncRemoteData() {
    // Unscaled, so the wait passes even while the game's time is slowed or stopped.
    co_await UnscaledSeconds(SyncDelay);
    try {
        // Runtime errors end here as a log line. Other exceptions leave the task and are logged by
        // CompleteAfter, which completes the step as well.
        co_await RemoteDataManager::GetOrCreate(userCollectionName, UserData::UserId());
    } catch (const std::runtime_error& error) {
        // A server that is away is no fault of the game's, which plays on from the local data.
        Log::Error("[REMOTE DATA] The player's document is not synced in this run: {}", error.what());
    }
}

} // namespace zelto
