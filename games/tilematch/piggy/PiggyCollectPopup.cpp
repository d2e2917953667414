/*
 * Plays the show of coins entering the bank. `Show` gives the values to a new or already open
 * popup; `OnShow` settles the bank's level and resets the pieces, then the safe and the bar grow
 * in before the coins are credited and flown. The static `ins` refers to the open popup and is
 * cleared on hide or destroy. A caller's sequence is paused in `OnShow` and played again in
 * `OnHide`.
 */
#include "games/tilematch/piggy/PiggyCollectPopup.h"

#include <cmath>

#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/piggy/PiggyManager.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/widgets/UIKit.h"

namespace Match3::Feature::Piggy {
REGISTER_CLASS(PiggyCollectPopup);

namespace {

constexpr Color kCounting{0x6B / 255.0f, 0x34 / 255.0f, 0x2B / 255.0f, 1};
constexpr Color kFull{1, 0, 0, 1};

float Value() {
    return Match3SaveData::Ins()->PiggyValue;
}

void Fade(const Ref<Label>& label, Color to) {
    if (!label) return;
    const Color from = label->GetColor();
    Tween::Colour(label, from, to, 0.2f, [label](Color c) {
        if (label) label->SetColor(c);
    });
}

} // namespace

Ref<PiggyCollectPopup> PiggyCollectPopup::Show(int piggyRewardValue, Tween sequence) {
    if (!ins) {
        ins = ShowWithParamsAndMethod<PiggyCollectPopup>("PiggyCollect", zelto::PopupShowMethod::NO_QUEUE,
                                                         piggyRewardValue, sequence);
    } else {
        // An open popup is reused: it takes the new values, and its show does not start over.
        ins->SetParams(piggyRewardValue, sequence);
    }
    return ins;
}

Ref<PiggyCollectPopup> PiggyCollectPopup::ShowForWin(int coins) {
    // The bank fills only where the player can see it, and a full one takes nothing more.
    if (coins <= 0 ||
        UserProperty::ProgressLevel() < RemoteConfigManager::GetFeatureLevelUnlock(FeatureUnlock::Piggy)) {
        return {};
    }
    const PiggyConfig* level = PiggyManager::GetPiggyConfig();
    // The maximum is cut to whole coins before comparing: with a maximum of 500.5, a bank at 500
    // already counts as full.
    if (!level || Value() >= std::trunc(level->piggyValue.max)) return {};
    return Show(coins);
}

void PiggyCollectPopup::Dismiss() {
    if (!ins) return;
    ins->Hide();
    // Forgotten at once, without waiting for `OnHide`, so a `Show` that follows opens a new popup
    // and does not reuse the one going away.
    ins = nullptr;
}

void PiggyCollectPopup::SetParams(int value, Tween paused) {
    piggyRewardValue = value;
    sequence = paused;
}

void PiggyCollectPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("piggyValueText", piggyValueText);
    f.Optional("piggyProgressor", piggyProgressor);
    f.Optional("piggyIconGroup", piggyIconGroup);
    f.Optional("minNode", minNode);
    f.Optional("maxNode", maxNode);
    f.Optional("effectCompleteGroup", effectCompleteGroup);
    f.Required("uiPoolingObjects", uiPoolingObjects);
    f.Optional("movePoints", movePoints);
}

void PiggyCollectPopup::OnShow() {
    BasePopup::OnShow();
    // Must come before `InitUI`: a passed deadline can move the bank to another level, and
    // `InitUI` reads the level's limits and the value.
    PiggyManager::CheckPiggyTime();
    InitUI();
    if (sequence) sequence.Pause();
}

void PiggyCollectPopup::InitUI() {
    piggyConfig = PiggyManager::GetPiggyConfig();
    uiPoolingObjects->Pooling(0, 0);
    GetPathArray();
    if (piggyIconGroup) piggyIconGroup->SetLocalScale(Vec3(0));
    if (piggyProgressor) piggyProgressor->GetNode().SetLocalScale(Vec3(0));
    if (effectCompleteGroup) effectCompleteGroup->SetActive(false);
    if (piggyConfig) {
        if (minNode) minNode->SetText(std::to_string(static_cast<int>(piggyConfig->piggyValue.min)));
        if (maxNode) maxNode->SetText(std::to_string(static_cast<int>(piggyConfig->piggyValue.max)));
    }
    // The count's starting number, taken before the reward is credited.
    lastPiggyValue = Value();
    UpdateProgress(0, 0);
    ShowAnimation();
}

void PiggyCollectPopup::GetPathArray() {
    pathArr.clear();
    // Unset points are skipped, so the path may be shorter than `movePoints`, or empty. Positions
    // are local because the coins fly with `LocalPath`.
    for (const Ref<Node>& point : movePoints) {
        if (point) pathArr.push_back(point->LocalPosition());
    }
}

// Every coin at the path's start, the safe, the bar, then the flight.
void PiggyCollectPopup::ShowAnimation() {
    for (const Ref<Node>& coin : uiPoolingObjects->objectPools) {
        if (coin && !pathArr.empty()) coin->SetLocalPosition(pathArr.front());
    }
    if (piggyIconGroup) Tween::Scale(piggyIconGroup, 1, 0.3f);
    // The safe grows for 0.3 s, then the bar for 0.3 s, so the coins start about 0.6 s into the
    // show.
    Tween::Delay(this, 0.3f, [this] {
        if (piggyProgressor) Tween::Scale(Ref<Node>(&piggyProgressor->GetNode()), 1, 0.3f);
        Tween::Delay(this, 0.3f, [this] { StartRoutine(this, PlayCoinAnimation()); });
    });
}

void PiggyCollectPopup::UpdateProgress(float duration, float delay) {
    Tween::Delay(this, delay, [this, duration] {
        const PiggyConfig* config = piggyConfig;
        // Read when the delay ends, not when the method is called, so coins credited in between
        // are counted. The bar gets the share of the level's range: for limits 100 and 500, a
        // value of 300 gives 200 / 400 = 0.5.
        const float value = Value();
        // Equal limits would divide by zero, so the bar is then left as it is.
        if (piggyProgressor && config && config->piggyValue.max > config->piggyValue.min) {
            piggyProgressor->duration = duration;
            piggyProgressor->SetValue((value - config->piggyValue.min) /
                                      (config->piggyValue.max - config->piggyValue.min));
        }
        const int from = static_cast<int>(lastPiggyValue);
        const int to = static_cast<int>(value);
        if (duration <= 0 || from == to) {
            piggyValueText->SetText(std::to_string(to));
        } else {
            Tween::Int(this, from, to, duration, [this](int64_t shown) {
                piggyValueText->SetText(std::to_string(shown));
            }).Unscaled();
        }
        // The next update counts on from this number.
        lastPiggyValue = value;
    }).Unscaled();
}

Routine PiggyCollectPopup::PlayCoinAnimation() {
    // Scheduled before the coins are added, yet it shows the new total: its body runs 0.5 s later,
    // while `lastPiggyValue` still holds the old one.
    UpdateProgress(1.5f, 0.5f);
    PiggyManager::PiggyAddValue(piggyRewardValue);
    for (const Ref<Node>& coin : uiPoolingObjects->objectPools) {
        // The pool's template stays put: flown, it would be moved and shrunk, and every coin copied from it after.
        if (!coin || coin == uiPoolingObjects->objectPool) continue;
        coin->SetActive(true);
        coin->SetLocalScale(Vec3(0));
        Tween::Scale(coin, 1, 0.5f);
        Tween::LocalPath(coin, pathArr, 1).OnComplete(this, [this, coin] { CheckPiggyValue(coin); });
        // Coins leave 0.1 s apart and fly for 1 s. With ten coins the last leaves at 0.9 s and
        // lands at 1.9 s; the loop ends at 1 s, the completion effect shows at 2 s and the popup
        // hides at 4 s.
        co_await Seconds(0.1f);
    }
    co_await Seconds(1);
    if (effectCompleteGroup) effectCompleteGroup->SetActive(true);
    co_await Seconds(2);
    Hide();
}

void PiggyCollectPopup::CheckPiggyValue(const Ref<Node>& coin) {
    if (!coin) return;
    // The whole reward was credited before the first flight, so if it fills the bank, even the
    // first coin to land bounces off. Without a level the bank counts as not full.
    const bool full = piggyConfig && Value() >= piggyConfig->piggyValue.max;
    if (!full) {
        Fade(piggyValueText, kCounting);
        coin->SetActive(false);
        if (piggyIconGroup) {
            Tween::Scale(piggyIconGroup, 1.1f, 0.2f).OnComplete(this, [this] {
                if (piggyIconGroup) Tween::Scale(piggyIconGroup, 1, 0.1f);
            });
        }
        return;
    }
    // A full bank: the coin bounces off to one side and goes.
    Fade(piggyValueText, kFull);
    // A look only: its draws come from the effects stream.
    RandomStream& random = Random::Effects();
    const Vec3 at = coin->LocalPosition();
    // A coin landing at (0, 0) ends up to 200 units to either side and 50 to 100 units up.
    const Vec3 to{at.x + random.Range(-200.0f, 200.0f), at.y + random.Range(50.0f, 100.0f), 0};
    Tween::LocalRotate(coin, Vec3(0, 180, 0), 0.2f);
    Tween::LocalMove(coin, to, 0.2f).OnComplete(this, [coin] {
        if (coin) coin->SetActive(false);
    });
    if (piggyIconGroup) Tween::ShakePosition(piggyIconGroup, Vec3(2), 0.5f);
}

void PiggyCollectPopup::OnWillHide() {
    BasePopup::OnWillHide();
    if (onWillHide) onWillHide();
}

void PiggyCollectPopup::OnHide() {
    BasePopup::OnHide();
    // Released here, after the hide, so the caller's sequence does not run under the popup.
    if (sequence) sequence.Play();
    // After `Dismiss`, `ins` may already refer to a newer popup; the comparison keeps this one
    // from clearing it.
    if (ins.Get() == this) ins = nullptr;
}

void PiggyCollectPopup::OnDestroy() {
    // Covers a popup destroyed without being hidden, which would otherwise stay in the static
    // reference.
    if (ins.Get() == this) ins = nullptr;
    BasePopup::OnDestroy();
}

} // namespace Match3::Feature::Piggy
