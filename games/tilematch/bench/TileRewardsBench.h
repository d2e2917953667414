// The developer's bench of the reward and shop popups that the game opens only deep in its flows: the star burst
// before the level reward, the life shop with no life left, the booster shop, the pre-level popup and the fortune
// path's warning for a lost or quit level, the piggy bank's collection, and the pair mode's new tile pack, reward
// reveal, chest, star burst, level summary, daily login, booster shop, lucky box, shop of the day and life shop.
#pragma once

#include "engine/scene/Component.h"

namespace Match3 {

class TileRewardsBench : public Component {
public:
    void Particle();
    void LifeShop();
    void BoosterShop();
    void LevelPlay();
    void LoseFortune();
    void LoseFortuneQuit();
    void PiggyCollect();
    void NewPack();
    void ShowReward();
    void PairChest();
    void PairParticle();
    void PairComplete();
    void PairLogin();
    void PairBoosterShop();
    void PairLuckyBox();
    void PairShop();
    void PairLifeShop();
    void PairLevelPlay();

    void Describe(Fields& f) override;
};

} // namespace Match3
