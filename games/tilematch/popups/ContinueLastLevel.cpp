/*
 * Keeps the last won level in a saved record and lets the player take or drop its reward. The
 * popup copies the record when it shows, and its two handlers work from that copy and report the
 * answer through one callback.
 */
#include "games/tilematch/popups/ContinueLastLevel.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"

namespace Match3 {

REGISTER_CLASS(UserBackupSaveData);
REGISTER_CLASS(ContinueLastLevelPopup);

void LevelBackupData::Describe(Fields& f) {
    f.Optional("level", level);
    f.Optional("star", star);
}

Ref<UserBackupSaveData> UserBackupSaveData::Ins() {
    return zelto::LocalData::Get<UserBackupSaveData>();
}

void UserBackupSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("lastLevelCompleted", lastLevelCompleted);
}

// Setting dirty marks the record as changed; both this and the removal must do so after touching
// the value.
void UserBackupSaveData::AddLevelCompleted(int level, int star) {
    lastLevelCompleted = LevelBackupData{.level = level, .star = star};
    dirty = true;
}

void UserBackupSaveData::RemoveLevelCompleted() {
    lastLevelCompleted.reset();
    dirty = true;
}

Ref<ContinueLastLevelPopup> ContinueLastLevelPopup::Show(Callback<bool> onContinue) {
    return ShowWithParamsAndMethod<ContinueLastLevelPopup>("ContinueLastLevelPopup", zelto::PopupShowMethod::NO_QUEUE,
                                                           std::move(onContinue));
}

void ContinueLastLevelPopup::SetParams(Callback<bool> callback) {
    // An empty callback leaves the one already set in place.
    if (callback) onContinue = std::move(callback);
}

void ContinueLastLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("continueButton", continueButton);
    f.Optional("quitButton", quitButton);
    f.Optional("levelText", levelText);
    f.Optional("starText", starText);
    f.Optional("levelPrefix", levelPrefix);
    f.Action("HandleContinue", &ContinueLastLevelPopup::HandleContinue);
    f.Action("HandleQuit", &ContinueLastLevelPopup::HandleQuit);
}

void ContinueLastLevelPopup::OnShow() {
    BasePopup::OnShow();
    // A popup shown again must accept a new answer.
    answered = false;
    if (continueButton) {
        // OnShow can run more than once, so the old listener is removed before it is added again
        // and does not pile up.
        continueButton->onClick.Remove(this);
        continueButton->onClick.Add(this, &ContinueLastLevelPopup::HandleContinue);
    }
    if (quitButton) {
        quitButton->onClick.Remove(this);
        quitButton->onClick.Add(this, &ContinueLastLevelPopup::HandleQuit);
    }
    const Ref<UserBackupSaveData> backup = UserBackupSaveData::Ins();
    // With no record the popup shows level 0 and 0 stars instead of failing.
    lastLevelCompleted = backup->lastLevelCompleted.value_or(LevelBackupData{});
    if (levelText) levelText->SetText(levelPrefix + std::to_string(lastLevelCompleted.level));
    if (starText) starText->SetText(std::to_string(lastLevelCompleted.star));
}

void ContinueLastLevelPopup::HandleContinue() {
    // The exchange sets the flag and returns its old value, so the first of the two buttons wins
    // and later presses on either end here.
    if (std::exchange(answered, true)) return;
    // The level's reward, over the loading veil, with no interstitial before it.
    LevelRewardPopup::Show(lastLevelCompleted.star, true, true);
    // The record is left in place on this path; only the quit removes it in this class.
    if (onContinue) onContinue(true);
    Hide();
}

void ContinueLastLevelPopup::HandleQuit() {
    if (std::exchange(answered, true)) return;
    // Removed before the callback, so a listener that asks HaveLevelCompleted already hears false.
    UserBackupSaveData::Ins()->RemoveLevelCompleted();
    if (onContinue) onContinue(false);
    Hide();
}

} // namespace Match3
