/*
 * Draws the path's nodes from two sources: the number in each node's own label and the climb in
 * the mode's save. The label is the only place a node keeps its number, so SetFortuneIndex has to
 * run before the gift icons or the check are refreshed. The bar calls SetReach on its nodes after
 * setting its fill, or when its animation ends.
 */
#include "games/tilematch/fortune/FortuneTrack.h"

#include <algorithm>
#include <charconv>

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace tilematch::fortune {

int FortuneNodeBase::FortuneIndex() const {
    if (!fortuneIndexText) return 0;
    const std::string& text = fortuneIndexText->Text();
    // Stays 0 when the text does not start with a number. A climb of 0 already reaches 0, so an
    // unlabelled node counts as opened.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void FortuneNodeBase::SetFortuneIndex(int streak) {
    if (fortuneIndexText) fortuneIndexText->SetText(std::to_string(streak));
}

void FortuneNodeBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("fortuneIndexText", fortuneIndexText);
    f.Optional("reachNote", reachNote);
}

void FortuneNodeBase::PopReach() {
    // The bar reports reached nodes again on each update; a mark already showing must not shrink
    // and grow anew.
    if (!reachNote || reachNote->IsActiveSelf()) return;
    reachNote->SetActive(true);
    // The tween runs from the current scale, so the mark has to be set to nothing first.
    reachNote->SetLocalScale(Vec3(0));
    Tween::Scale(reachNote, 1, 0.5f);
}

} // namespace tilematch::fortune

namespace Match3::Feature::FortunePath {
REGISTER_CLASS(UIFortuneRewardDetail);
REGISTER_CLASS(UIFortuneReward);
REGISTER_CLASS(UIFortunePathProgressBar);

void UIFortuneRewardDetail::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("isShow", isShow);
    f.Optional("amountText", amountText);
    f.Optional("icon", icon);
}

void UIFortuneRewardDetail::SetData(const FortuneConfig& config) {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // Without a save the chest counts as already paid and the panel shows the normal reward.
    const bool first = save && !config.firstRewards.empty() &&
                       std::ranges::find(save->fortuneRewarded, config.id) == save->fortuneRewarded.end();
    // Past this check the chosen list has at least one entry, which front() needs. With nothing to
    // show, the panel keeps its earlier amount and icon.
    if (!first && config.rewards.empty()) return;
    const FortuneReward& reward = first ? config.firstRewards.front() : config.rewards.front();
    const int amount = first ? reward.amount : RemoteConfigManager::GetInt("fortune_path_reward_normal", reward.amount);
    if (amountText) amountText->SetText(std::to_string(amount));
    if (icon) {
        // A currency name with no definition leaves the icon's sprite as it was, though the amount
        // has already changed.
        if (const zelto::CurrencyDefinition* definition =
                zelto::GameDefinitionAsset::Ins()->FindCurrencyByName(reward.currency)) {
            icon->SetSprite(definition->bigIcon);
        }
    }
}

void UIFortuneReward::Describe(Fields& f) {
    FortuneNodeBase::Describe(f);
    f.Optional("fortuneRewardDetail", fortuneRewardDetail);
    f.Optional("giftIcon", giftIcon);
    f.Optional("giftOpenedIcon", giftOpenedIcon);
    f.Optional("indexText", indexText);
    f.Optional("notReachTextColor", notReachTextColor);
    f.Optional("reachTextColor", reachTextColor);
    f.Action("ShowRewardDetail", &UIFortuneReward::ShowRewardDetail);
}

void UIFortuneReward::SetReach(bool isReach) {
    if (!isReach) {
        if (reachNote) reachNote->SetActive(false);
        if (indexText) indexText->SetColor(notReachTextColor);
        return;
    }
    // A node without a mark goes on from here, so its number still takes the reached colour.
    if (reachNote && reachNote->IsActiveSelf()) return;
    PopReach();
    if (indexText) indexText->SetColor(reachTextColor);
}

void UIFortuneReward::SetGiftIcon() {
    // The two icons are swapped as a pair; with either one absent, neither is touched.
    if (!giftIcon || !giftOpenedIcon) return;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // A climb of 3 opens nodes 1 to 3 and leaves node 4 closed. Without a save the gift stays
    // closed.
    const bool closed = !save || save->curFortuneStreak < GetFortuneIndex();
    giftIcon->SetActive(closed);
    giftOpenedIcon->SetActive(!closed);
}

void UIFortuneReward::ShowRewardDetail() {
    if (!fortuneRewardDetail) return;
    Tween::ScaleY(&fortuneRewardDetail->GetNode(), fortuneRewardDetail->isShow ? 0.0f : 1.0f, 0.2f);
    // The flag flips at once rather than when the tween ends, so a second tap during the 0.2 s
    // turns the panel back.
    fortuneRewardDetail->isShow = !fortuneRewardDetail->isShow;
}

} // namespace Match3::Feature::FortunePath

namespace Ziriz2::Feature::FortunePath {
REGISTER_CLASS(UIFortuneReward);
REGISTER_CLASS(UIFortunePathProgressBar);

bool UIFortuneReward::IsOpened() const {
    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    // Equality counts: the node numbered 3 opens as the climb becomes 3. Without a save no node is
    // opened.
    return save && save->curFortuneStreak >= FortuneIndex();
}

void UIFortuneReward::Describe(Fields& f) {
    FortuneNodeBase::Describe(f);
    f.Optional("uiReward", uiReward);
    f.Optional("checkIcon", checkIcon);
}

void UIFortuneReward::SetReach(bool isReach, bool isAnim) {
    if (!isReach) {
        if (reachNote) reachNote->SetActive(false);
        return;
    }
    if (!isAnim) {
        if (reachNote) reachNote->SetLocalScale(Vec3(1));
        return;
    }
    PopReach();
}

void UIFortuneReward::SetData() {
    // uiReward is only tested here: a node without one keeps its check as it is.
    if (uiReward && checkIcon) checkIcon->SetActive(IsOpened());
}

} // namespace Ziriz2::Feature::FortunePath
