/*
 * Draws one level's row and passes clicks on its two rewards to UserArena. The list calls
 * SetData(), which keeps the level and redraws; a click goes through Claim(), which has UserArena
 * pay out and then redraws. SetData() must come before any click, since Claim() and UpdateUI() use
 * the stored level unchecked.
 */
#include "framework/progression/arena/widgets/UIBattlePassLevel.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/BattlePassSeason.h"
#include "framework/progression/arena/UserArena.h"

// Registered outside the namespace because the class itself is global.
REGISTER_CLASS(UIBattlePassCell);

namespace zelto {

REGISTER_CLASS(UIBattlePassReward);
REGISTER_CLASS(UIBattlePassLevel);

void UIBattlePassLevel::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("levelText", levelText);
    f.Optional("reward", reward);
    f.Optional("premiumReward", premiumReward);
    f.Optional("unlockNode", unlockNode);
    f.Optional("lastestUnlockNode", lastestUnlockNode);
    f.Optional("showAnimations", showAnimations);
}

// A row that was hidden in mid-animation must not come back half grown.
void UIBattlePassLevel::OnEnable() {
    for (const Ref<TweenAnimation>& animation : showAnimations) animation->Complete();
}

void UIBattlePassLevel::OnStart() {
    if (reward) reward->onClaimClicked.Add(this, &UIBattlePassLevel::OnClaimedReward);
    if (premiumReward) premiumReward->onClaimClicked.Add(this, &UIBattlePassLevel::OnClaimedPremiumReward);
}

void UIBattlePassLevel::SetData(const BattlePassLevel& level) {
    // Only the address is kept, so the level must outlive the row, as the catalogue's own does.
    battlePassLevel = &level;
    UpdateUI();
}

void UIBattlePassLevel::PlayShowAnimation() {
    for (const Ref<TweenAnimation>& animation : showAnimations) animation->Restart();
}

void UIBattlePassLevel::Claim(bool premium) {
    UserArena::Ins()->ClaimReward(battlePassLevel->level, premium);
    // The row doesn't observe UserArena itself, so it redraws after its own claim.
    UpdateUI();
}

void UIBattlePassLevel::UpdateUI() {
    const UserArena& arena = *UserArena::Ins();
    const int number = battlePassLevel->level;
    // At level 5 the rows 1 to 4 are passed, and row 4 carries the mark of the latest.
    const bool passed = number < arena.Level();
    if (levelText) levelText->SetText(std::to_string(number));
    if (unlockNode) unlockNode->SetActive(passed);
    if (lastestUnlockNode) lastestUnlockNode->SetActive(arena.Level() == number + 1);
    if (reward) ShowReward(*reward, false, passed);
    if (premiumReward) ShowReward(*premiumReward, true, passed && arena.PaidPremium());
}

void UIBattlePassLevel::ShowReward(UIBattlePassReward& node, bool premium, bool open) const {
    const UserArena& arena = *UserArena::Ins();
    const bool waits = arena.CanClaimReward(battlePassLevel->level, premium);
    // GetReward() returns null only for a null level, which SetData() rules out.
    node.SetReward(*arena.GetReward(battlePassLevel, premium));
    node.SetUnlocked(open);
    node.SetCanClaim(open && waits);
    // An open reward is either waiting or claimed; a closed one is neither, so a locked premium
    // reward doesn't pass for claimed.
    node.SetClaimed(open && !waits);
}

} // namespace zelto
