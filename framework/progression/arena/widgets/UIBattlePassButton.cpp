/*
 * Shows the level and its bar, and holds back new experience until its tokens fly in. Remember()
 * works out the values to show, OnNotify() draws them, and the first token's OnCollectProccess()
 * starts Fill(), which runs the bar up level by level to UserArena's current state. Without a
 * tokenCollect each notification shows the current state directly.
 */
#include "framework/progression/arena/widgets/UIBattlePassButton.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/ArenaAsset.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/ui/collecting/CollectStatHandler.h"

namespace zelto {
namespace {

// For each level, so going from level 1 to level 3 takes three fills.
constexpr float FillSeconds = 1;

int RequireOf(int level) {
    const BattlePassLevel* listed = ArenaAsset::Ins()->FindLevel(level);
    // Levels outside the catalogue's list cost what the final reward costs, in step with
    // UserArena::Require().
    return (listed ? *listed : ArenaAsset::Ins()->finalLevel).requireValue;
}

} // namespace

REGISTER_CLASS(UIBattlePassButton);

void UIBattlePassButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("levelText", levelText);
    f.Required("progress", progress);
    f.Optional("highlightNode", highlightNode);
    f.Optional("animSfx", animSfx);
    f.Optional("tokenCollect", tokenCollect);
}

void UIBattlePassButton::OnStart() {
    if (tokenCollect) {
        tokenCollect->onStart.Add(this, &UIBattlePassButton::OnCollectStart);
        tokenCollect->onProcess.Add(this, &UIBattlePassButton::OnCollectProccess);
    }
    UserArena::Ins()->Subscribe(this);
}

void UIBattlePassButton::OnDisable() {
    // UserArena may be gone already. Otherwise the current state is remembered, so the next
    // showing starts from there.
    if (UserArena::Ins()) Remember();
    playingAnim = false;
}

void UIBattlePassButton::OnNotify(IObservable&, const Scopes&) {
    // With a tokenCollect later notifications keep the old values, or the bar would jump ahead of
    // the tokens.
    if (lastLevel == Unseen || !tokenCollect) Remember();
    if (highlightNode) highlightNode->SetActive(UserArena::Ins()->HaveRewardCanClaim());
    DisplayLastValue();
}

// Experience still to fly in is taken back, with the levels that it completed.
void UIBattlePassButton::Remember() {
    const UserArena& arena = *UserArena::Ins();
    lastEXP = arena.EXP() - (tokenCollect ? tokenCollect->Unflown() : 0);
    lastLevel = arena.Level();
    lastRequire = arena.Require();
    // At level 3 with 20 experience and 150 unflown, the start is -130. Level 2's price of 100
    // makes it -30 and level 1's price of 50 makes it 20, so the button shows level 1 at 20 of 50.
    while (lastEXP < 0 && lastLevel > 1) {
        lastRequire = RequireOf(--lastLevel);
        lastEXP += lastRequire;
    }
    // Level 1 has no level below to borrow from, so a remainder under 0 shows as an empty bar.
    lastEXP = std::max(lastEXP, 0);
}

void UIBattlePassButton::DisplayLastValue() {
    levelText->SetText(std::to_string(lastLevel));
    progress->SetProgress(lastEXP, lastRequire);
}

void UIBattlePassButton::OnCollectProccess(int count, float) {
    if (count == 1) PlayAnim();
}

void UIBattlePassButton::PlayAnim() {
    if (playingAnim || !GetNode().IsActive()) return;
    playingAnim = true;
    Fill(lastLevel, lastEXP, lastRequire);
}

// One level's fill, which leads on to the next until the player's is reached.
void UIBattlePassButton::Fill(int level, int from, int require) {
    if (animSfx) animSfx->Play();
    // A level already passed fills to its full price; the player's own stops at the experience
    // held.
    const int to = level < UserArena::Ins()->Level() ? require : UserArena::Ins()->EXP();
    fill.Kill();
    fill =
        Tween::Int(this, from, to, FillSeconds, [this, require](int64_t exp) { progress->SetProgress(exp, require); });
    fill.OnComplete(this, [this, level] {
        if (level >= UserArena::Ins()->Level()) return;
        levelText->SetText(std::to_string(UserArena::Ins()->Level()));
        Fill(level + 1, 0, RequireOf(level + 1));
    });
}

} // namespace zelto
