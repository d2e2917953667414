/*
 * Decides, once the remote values are in, whether the button beneath is locked, by comparing the
 * player's deal count with a remote threshold. It then sets the button, the locked look and its
 * own visibility to match.
 */
#include "app/shell/hub/UIGameModeLock.h"

#include "app/shell/common/RemoteConfigDefine.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/core/async/Waits.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

REGISTER_CLASS(UIGameModeLock);

void UIGameModeLock::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("gameModeButton", gameModeButton);
    f.Optional("unlockText", unlockText);
    f.Optional("lockedLook", lockedLook);
    f.Action("CheckLock", &UIGameModeLock::CheckLock);
}

void UIGameModeLock::CheckLock() {
    StartRoutine(this, LockWhenFetched());
}

Routine UIGameModeLock::LockWhenFetched() {
    co_await Until(zelto::FirebaseManager::IsRemoteConfigFetched);
    if (!IsActiveAndEnabled()) co_return;

    const int dealCountToUnlock = zelto::RemoteConfig::GetInt(RemoteConfigDefine::MiniGameUnlockDealPlayCount);
    if (unlockText) {
        unlockText->SetTerm("TXT_HUB_LOCKED");
        unlockText->SetParameter("0", dealCountToUnlock);
    }
    // With a threshold of 3, a count of 2 is locked and a count of 3 is open.
    const bool isLocked = UserSaveData::Ins()->dealCount < dealCountToUnlock;
    gameModeButton->SetInteractable(!isLocked);
    if (lockedLook) lockedLook->SetActive(isLocked);
    // Kept last because unlocking switches this node off, and OnDisable then stops the routine.
    // From then on CheckLock changes nothing until the node is active again.
    SetActive(isLocked);
}
