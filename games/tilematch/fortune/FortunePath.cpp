#include "games/tilematch/fortune/FortunePath.h"

#include <algorithm>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/fortune/FortuneChestPopup.h"
#include "games/tilematch/fortune/FortuneRules.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/ShopPopups.h"

namespace Match3::Feature::Fortune {
REGISTER_CLASS(FortuneHandler);
REGISTER_CLASS(FortunePathPopup);
REGISTER_CLASS(UIFortuneButton);

using tilematch::fortune::Fork;
using tilematch::fortune::FortuneState;

namespace {

FortuneState Load(const tilematch::shell::MatchSaveRecord& save) {
    return {.curFortuneStreak = save.curFortuneStreak,
            .maxFortuneStreak = save.maxFortuneStreak,
            .customFortuneStreak = save.customFortuneStreak,
            .lastFortuneProgress = save.LastFortuneProgress,
            .preFortuneStreak = save.preFortuneStreak,
            .fortuneRewarded = save.fortuneRewarded};
}

void Keep(const FortuneState& state, tilematch::shell::MatchSaveRecord& save) {
    save.curFortuneStreak = state.curFortuneStreak;
    save.maxFortuneStreak = state.maxFortuneStreak;
    save.customFortuneStreak = state.customFortuneStreak;
    save.LastFortuneProgress = state.lastFortuneProgress;
    save.preFortuneStreak = state.preFortuneStreak;
    save.fortuneRewarded = state.fortuneRewarded;
}

FortuneState Load() {
    return Load(*Match3SaveData::Ins());
}

void Keep(const FortuneState& state) {
    Keep(state, *Match3SaveData::Ins());
}

} // namespace

void ResetFortuneOnLoss() {
    ResetFortuneOnLoss(Fork::Triple, *Match3SaveData::Ins());
}

void ResetFortuneOnLoss(Fork fork, tilematch::shell::MatchSaveRecord& save) {
    FortuneState state = Load(save);
    tilematch::fortune::LossReset(fork, state);
    Keep(state, save);
    save.Save();
}

void FortuneHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressBar", progressBar);
    f.Optional("nodes", nodes);
    f.Optional("showProgress", showProgress);
}

void FortuneHandler::OnEnable() {
    SetFortuneRewards();
    if (showProgress) {
        SetProgress();
    } else {
        SetLastProgress();
    }
}

void FortuneHandler::SetFortuneRewards() {
    FortuneState state = Load();
    const std::vector<int> labels =
        tilematch::fortune::NodeLabels(tilematch::fortune::ShortPath, state, static_cast<int>(nodes.size()));
    for (size_t i = 0; i < nodes.size() && i < labels.size(); ++i) {
        if (nodes[i]) nodes[i]->SetText(std::to_string(labels[i]));
    }
}

void FortuneHandler::SetLastProgress() {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    if (save->LastFortuneProgress >= 1) save->LastFortuneProgress = 0;
    if (progressBar) progressBar->SetValueAtOnce(std::clamp(save->LastFortuneProgress, 0.0f, 1.0f));
}

void FortuneHandler::SetProgress() {
    const FortuneState state = Load();
    const float progress = tilematch::fortune::Progress(tilematch::fortune::ShortPath, state);
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    save->LastFortuneProgress = progress;
    save->Save();
    if (progressBar) progressBar->SetValue(std::clamp(progress, 0.0f, 1.0f));
    if (progress >= 1) CheckFortuneReward();
}

void CheckFortuneReward() {
    const std::vector<FortuneConfig>& chests = Match3GameConfig::Ins()->fortuneConfigs;
    if (chests.empty()) return;
    std::vector<int> ids;
    for (const FortuneConfig& chest : chests) ids.push_back(chest.id);
    FortuneState state = Load();
    const int place = tilematch::fortune::TakeChest(Fork::Triple, ids, state);
    // A chest id that is not a place of the list opens nothing.
    if (place < 0 || place >= static_cast<int>(chests.size())) return;
    const FortuneConfig& chest = chests[static_cast<size_t>(place)];
    const bool first = std::ranges::find(state.fortuneRewarded, chest.id) == state.fortuneRewarded.end() &&
                       !chest.firstRewards.empty();
    Match3::ChestRewards rewards;
    for (const FortuneReward& reward : first ? chest.firstRewards : chest.rewards) {
        rewards[reward.currency] +=
            first ? reward.amount : RemoteConfigManager::GetInt("fortune_path_reward_normal", reward.amount);
    }
    if (first) state.fortuneRewarded.push_back(chest.id);
    state.maxFortuneStreak += 3;
    {
        // The chest's rewards and the path's next stretch land together.
        const zelto::LocalData::Together together(
            {zelto::UserData::Ins(), zelto::UserCurrency::Ins(), Match3SaveData::Ins()});
        Keep(state);
        Match3::ChestPopup::Credit(rewards, Match3::ChestRewardType::FORTUNE);
        Match3SaveData::Ins()->Save();
    }
    FortunePath::FortuneChestPopup::Show(std::move(rewards), first);
}

void ResetFortunePath() {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    if (save->fortunePathTime.Id() == 12 && save->fortunePathTime.DiffSeconds() > 0) return;
    if (save->fortunePathTime.Id() != 12) save->fortunePathTime = zelto::SynchronizableTime(12);
    save->fortunePathTime.UpdateTimeByDay(save->TimeKey(12), 1);
    FortuneState state = Load();
    tilematch::fortune::DailyRefresh(Fork::Triple, state);
    Keep(state);
    save->Save();
}

Ref<FortunePathPopup> FortunePathPopup::Show() {
    ResetFortunePath();
    return ShowWithParamsAndMethod<FortunePathPopup>("FortunePath", zelto::PopupShowMethod::NO_QUEUE);
}

void FortunePathPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("levelText", levelText);
    f.Action("PlayBtnClick", &FortunePathPopup::PlayBtnClick);
}

void FortunePathPopup::PlayBtnClick() {
    Hide();
    if (Life::Value() == 0 && Match3SaveData::Ins()->healthProtectTime.DiffSeconds() <= 0) {
        ShopLifePopup::Show(true, false, true, false);
    } else {
        LevelPlayPopup::Show(true, false);
    }
}

void FortunePathPopup::OnShow() {
    BasePopup::OnShow();
    if (levelText) levelText->SetText("Level " + std::to_string(UserProperty::Match3Level()));
}

void UIFortuneButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIFortuneButton::ButtonHandler);
}

} // namespace Match3::Feature::Fortune
