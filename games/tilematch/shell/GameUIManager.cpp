/*
 * Flies a burst of coin images from the master canvas to the coin counter on top. The counter
 * search also reports the counter's sorting order, which the coins need in order to be drawn above
 * it. Each coin is a temporary node that its own tween sequence destroys on arrival.
 */
#include "games/tilematch/shell/GameUIManager.h"

#include <algorithm>

#include "app/shell/player/Currencies.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/widgets/UICurrency.h"

namespace Match3 {
REGISTER_CLASS(GameUIManager);
}
namespace Ziriz2 {
REGISTER_CLASS(GameUIManager);
}

namespace tilematch::shell {

namespace {

// The counter on the canvas drawn last, the first of a tie.
Ref<Node> CoinCounter(int& order) {
    Ref<Node> best;
    for (const Ref<zelto::UICurrency>& widget : World::FindAll<zelto::UICurrency>()) {
        if (widget->GetNode().Name() != "UICurrency - Coin") continue;
        const Ref<Canvas> canvas = widget->GetNode().GetInParents<Canvas>();
        const int sorting = canvas ? canvas->sorting.order : 0;
        // The first counter is taken whatever its order, so one at -1 still counts although
        // `order` starts at 0. With orders 3, 7 and 7 the second is kept.
        if (!best || sorting > order) {
            best = &widget->GetNode();
            order = sorting;
        }
    }
    return best;
}

// Out to one side and back in: a whole number from 50 to 149 pixels, either way.
float Scatter() {
    const auto distance = static_cast<float>(Random::Effects().Range(50, 150));
    return Random::Effects().Range(0, 2) == 0 ? -distance : distance;
}

} // namespace

int CoinSpriteCount(int coinEarn) {
    // 3 gives 10 coins, 14 gives 14 and 500 gives 20; zero or a negative amount still gives 10.
    return std::clamp(coinEarn, 10, 20);
}

Ref<Node> GameUIManagerBase::MasterCanvas() {
    static Ref<Node> cached;
    // A failed search isn't remembered: the next call looks again.
    if (!cached) cached = World::FindNode("Canvas - MasterCanvas");
    return cached;
}

void GameUIManagerBase::PlayReceiveCoinAnim(const ShellMode& mode, int coinEarn, float timeOneTween) {
    int order = 0;
    const Ref<Node> target = CoinCounter(order);
    const Ref<Node> canvas = MasterCanvas();
    if (!target || !canvas) return;
    const Sprite& sprite = mode.fork == streak::Fork::Triple ? Coin::Currency()->Icon() : Cash::Currency()->Icon();
    for (int i = 0; i < CoinSpriteCount(coinEarn); ++i) {
        const Ref<Node> coin = Node::Create("CoinAnim", canvas);
        // Each coin has a canvas of its own, because only an overriding order lifts it over the
        // counter: a counter at 7 gets coins at 8.
        Canvas& own = *coin->Add<Canvas>();
        own.overrideSorting = true;
        own.sorting.order = order + 1;
        coin->Add<Image>()->SetSprite(sprite);
        coin->SetSizeDelta(sprite.Size());
        coin->SetLocalPosition(Vec3(0));
        coin->SetLocalScale(1);
        // All coins start together and take twice `timeOneTween`: one leg to scatter, one to reach
        // the counter.
        Tween::Sequence(App)
            .Then(Tween::AnchorMove(coin, {Scatter(), Scatter()}, timeOneTween).Ease(Ease::OutFlash))
            .Then(Tween::Move(coin, target->Position(), timeOneTween))
            .ThenCall(App, [coin] {
                // The coin may already have gone with its parent canvas, so it is checked first.
                if (coin) coin->Destroy();
            });
    }
}

} // namespace tilematch::shell
