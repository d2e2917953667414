// Each matching mode's screen service: it finds the master canvas by name and flies coins from the middle of the
// screen to the coin counter that stands on top.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/singletons/SingletonMono.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

// How many coins fly for an amount: at least 10, at most 20.
int CoinSpriteCount(int coinEarn);

class GameUIManagerBase {
public:
    // The node named "Canvas - MasterCanvas", found once.
    static Ref<Node> MasterCanvas();
    // Nothing without a coin counter on screen.
    static void PlayReceiveCoinAnim(const ShellMode& mode, int coinEarn, float timeOneTween);
};

} // namespace tilematch::shell

namespace Match3 {
class GameUIManager : public zelto::SingletonMono<GameUIManager> {
public:
    static Ref<Node> MCanvas() { return tilematch::shell::GameUIManagerBase::MasterCanvas(); }
    static void PlayReceiveCoinAnim(int coinEarn, float timeOneTween) {
        tilematch::shell::GameUIManagerBase::PlayReceiveCoinAnim(tilematch::kMatch3Shell, coinEarn, timeOneTween);
    }
};
} // namespace Match3

namespace Ziriz2 {
class GameUIManager : public zelto::SingletonMono<GameUIManager> {
public:
    static Ref<Node> MCanvas() { return tilematch::shell::GameUIManagerBase::MasterCanvas(); }
    static void PlayReceiveCoinAnim(int coinEarn, float timeOneTween) {
        tilematch::shell::GameUIManagerBase::PlayReceiveCoinAnim(tilematch::kZiriz2Shell, coinEarn, timeOneTween);
    }
};
} // namespace Ziriz2
