/*
 * Connects the mode's play and menu buttons to the streak, the popups and the level labels.
 * Components with a label subscribe to a user property while enabled and drop the subscription
 * when disabled; a change makes them read the level text afresh from WaterSortProperty. Buttons
 * that start the free ladder start mode 0 first and show the ladder after it. The level-play
 * popup's button also keeps a tween that restarts itself for as long as the button is enabled.
 */
#include "games/watersort/screens/PlayButtons.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/SettingDialog.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/popups/MenuPopups.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/streak/StreakManager.h"

namespace CoreKavo {

REGISTER_CLASS(ButtonPlayWaterSort);
REGISTER_CLASS(ButtonSettingMain);
REGISTER_CLASS(UIOpenLevelPlayButton);
REGISTER_CLASS(UIPlayButton);
REGISTER_CLASS(UIPlayGameButton);
REGISTER_CLASS(UIWaterSortMainPlayButton);

namespace {

// Built at the first call and kept, so subscribing and unsubscribing use the same key.
const std::string& LevelScope() {
    static const std::string scope = UserProperty::LevelWS.Scope();
    return scope;
}

std::string LevelLabel() {
    return "Level " + WaterSortProperty::MainLevelUI();
}

} // namespace

void ButtonPlayWaterSort::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("levelStatId", levelStatId);
    f.Optional("txtLevel", txtLevel);
    f.Optional("prefixLevel", prefixLevel);
}

void ButtonPlayWaterSort::OnEnable() {
    // The id is turned into the key as decimal text, so 12 becomes "12". OnDisable builds the key
    // again from the same field, so levelStatId must not change while the button is enabled.
    UserProperty::Subscribe(std::to_string(levelStatId), this, &ButtonPlayWaterSort::UpdateText);
}

void ButtonPlayWaterSort::OnDisable() {
    UserProperty::Unsubscribe(std::to_string(levelStatId), this);
}

// levelStatId only decides when the label is rewritten; the number shown comes from MainLevelUI
// whatever the id is.
void ButtonPlayWaterSort::UpdateText() {
    if (txtLevel) txtLevel->SetText(prefixLevel + WaterSortProperty::MainLevelUI());
}

void ButtonPlayWaterSort::OnButtonClicked() {
    if (WaterSortPhase::IsCustomStreak()) {
        // The custom streak has no ladder to show, so play goes straight to the level and no money
        // mode is started.
        WaterSortPhase::GoToIngame();
        return;
    }
    StreakManager::StartMode(0);
    StreakManager::ShowLadder();
}

void ButtonSettingMain::OnButtonClicked() {
    if (WaterSortPhase::IsCustomStreak()) {
        MenuMainWSPopup::Show();
    } else {
        SettingDialog::Show();
    }
}

void UIOpenLevelPlayButton::Data::Describe(Fields& f) {
    f.Optional("difficulty", difficulty);
    f.Optional("gameObject", gameObject);
}

void UIOpenLevelPlayButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("items", items);
}

void UIOpenLevelPlayButton::OnEnable() {
    Refresh();
}

void UIOpenLevelPlayButton::Refresh() {
    // All marks go off first, so a level without a configuration, or with a difficulty that no
    // item carries, ends with none lit.
    for (const Data& item : items) {
        if (item.gameObject) item.gameObject->SetActive(false);
    }
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const LevelDetailConfig* level = config ? config->FindLevel(WaterSortProperty::UserLevel()) : nullptr;
    if (!level) return;
    for (const Data& item : items) {
        if (item.difficulty != level->difficulty) continue;
        if (item.gameObject) item.gameObject->SetActive(true);
        // The first match wins: if two items carry the same difficulty, the second stays dark.
        return;
    }
}

void UIOpenLevelPlayButton::OnButtonClicked() {
    LevelPlayPopup::Show();
}

void UIPlayButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("buttonSkeleton", buttonSkeleton);
    f.Optional("levelText", levelText);
    f.Optional("playButton", playButton);
}

void UIPlayButton::OnStart() {
    // A button set in the layout is kept; only an empty field falls back to the component found
    // here. With neither, the click is not bound.
    if (!playButton) playButton = Get<Button>();
    if (playButton) playButton->onClick.Add(this, &UIPlayButton::OnClick);
}

void UIPlayButton::OnEnable() {
    UserProperty::Subscribe(LevelScope(), this, &UIPlayButton::Refresh);
}

void UIPlayButton::OnDisable() {
    UserProperty::Unsubscribe(LevelScope(), this);
}

void UIPlayButton::Refresh() {
    if (levelText) levelText->SetText(LevelLabel());
    // Track 0 is shared with the push in OnClick, so a refresh replaces a push that is still
    // playing with the looping idle.
    if (buttonSkeleton) buttonSkeleton->SetAnimation(0, "button-idle", true);
}

void UIPlayButton::OnClick() {
    // The push plays once and queues nothing after it. It plays even when there is no manager to
    // start the level.
    if (buttonSkeleton) buttonSkeleton->SetAnimation(0, "button-push", false);
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->OnPlayButtonClick();
}

void UIPlayGameButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("punchScale", punchScale);
    f.Optional("duration", duration);
    f.Optional("vibrato", vibrato);
    f.Optional("elasticity", elasticity);
    f.Optional("loopDelayRange", loopDelayRange);
    f.Optional("onPlay", onPlay);
}

void UIPlayGameButton::OnEnable() {
    PlayIdle();
}

void UIPlayGameButton::OnDisable() {
    KillIdle();
}

void UIPlayGameButton::PlayIdle() {
    // Ends the earlier tween, so a repeated call restarts the wait and two punches never overlap.
    idleTween.Kill();
    // Drawn anew for each round. With the defaults, a wait of 3 to 6 seconds and a punch of 1
    // second, a round lasts 4 to 7 seconds.
    const float wait = Random::Effects().Range(loopDelayRange.min, loopDelayRange.max);
    idleTween =
        Tween::Sequence(this)
            .ThenWait(wait)
            .Then(Tween::PunchScale(GetNode(), punchScale, duration, {.vibrato = vibrato, .elasticity = elasticity}))
            .OnComplete(this, [this] { PlayIdle(); });
}

void UIPlayGameButton::KillIdle() {
    if (idleTween.IsActive()) idleTween.Kill();
    // The empty tween makes IsIdling report false and leaves nothing to kill on a second call.
    idleTween = {};
}

void UIPlayGameButton::OnButtonClicked() {
    StreakManager::StartMode(0);
    StreakManager::ShowLadder();
    // Sent last, so listeners run when the mode has been started and the ladder asked for.
    onPlay();
}

void UIWaterSortMainPlayButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("playButton", playButton);
}

void UIWaterSortMainPlayButton::OnEnable() {
    UserProperty::Subscribe(LevelScope(), this, &UIWaterSortMainPlayButton::Refresh);
}

void UIWaterSortMainPlayButton::OnDisable() {
    UserProperty::Unsubscribe(LevelScope(), this);
}

void UIWaterSortMainPlayButton::Refresh() {
    // The text is built whole by LevelLabel, so this label and UIPlayButton's read the same.
    if (levelText) levelText->SetText(LevelLabel());
}

} // namespace CoreKavo
