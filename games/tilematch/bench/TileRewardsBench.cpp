#include "games/tilematch/bench/TileRewardsBench.h"

#include "app/shell/player/Currencies.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/fortune/LoseFortunePopup.h"
#include "games/tilematch/luckybox/LuckyBoxPopup.h"
#include "games/tilematch/piggy/PiggyCollectPopup.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/rewards/DailyLogin.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"
#include "games/tilematch/rewards/NewContent.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "games/tilematch/rewards/PairLevelCompletePopup.h"
#include "games/tilematch/rewards/ShowReward.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace Match3 {
REGISTER_CLASS(TileRewardsBench);

void TileRewardsBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("Particle", &TileRewardsBench::Particle);
    f.Action("LifeShop", &TileRewardsBench::LifeShop);
    f.Action("BoosterShop", &TileRewardsBench::BoosterShop);
    f.Action("LevelPlay", &TileRewardsBench::LevelPlay);
    f.Action("LoseFortune", &TileRewardsBench::LoseFortune);
    f.Action("LoseFortuneQuit", &TileRewardsBench::LoseFortuneQuit);
    f.Action("PiggyCollect", &TileRewardsBench::PiggyCollect);
    f.Action("NewPack", &TileRewardsBench::NewPack);
    f.Action("ShowReward", &TileRewardsBench::ShowReward);
    f.Action("PairChest", &TileRewardsBench::PairChest);
    f.Action("PairParticle", &TileRewardsBench::PairParticle);
    f.Action("PairComplete", &TileRewardsBench::PairComplete);
    f.Action("PairLogin", &TileRewardsBench::PairLogin);
    f.Action("PairBoosterShop", &TileRewardsBench::PairBoosterShop);
    f.Action("PairLuckyBox", &TileRewardsBench::PairLuckyBox);
    f.Action("PairShop", &TileRewardsBench::PairShop);
    f.Action("PairLifeShop", &TileRewardsBench::PairLifeShop);
    f.Action("PairLevelPlay", &TileRewardsBench::PairLevelPlay);
}

void TileRewardsBench::Particle() {
    LevelParticlePopup::Show(3);
}

void TileRewardsBench::LifeShop() {
    Life::SetValue(0);
    ShopLifePopup::Show(false, false, true, false);
}

void TileRewardsBench::BoosterShop() {
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    ShopBoosterPopup::Show(Clock::Currency()->Id(), config.clockShopAmount, "Add 60 seconds", config.clockShopCost);
}

void TileRewardsBench::LevelPlay() {
    LevelPlayPopup::Show(true, false);
}

void TileRewardsBench::LoseFortune() {
    Feature::FortunePath::LoseFortunePopup::Show(true, true);
}

void TileRewardsBench::LoseFortuneQuit() {
    Feature::FortunePath::LoseFortunePopup::Show(false);
}

void TileRewardsBench::PiggyCollect() {
    Feature::Piggy::PiggyCollectPopup::Show(120);
}

void TileRewardsBench::NewPack() {
    // The pair mode's way to its next pack, as after a won level.
    Ziriz2::NewContentPopup::Show(Ziriz2::NewContentType::NewTilesProgress);
}

void TileRewardsBench::ShowReward() {
    // The pair mode's reveal of a fortune or daily-puzzle reward, here 250 coins that it only shows.
    CurrencyReward coins;
    coins.contentId = Coin::Currency()->Id();
    coins.amount = {250, 250};
    Ziriz2::ShowRewardPopup::Show(Ziriz2::RewardHelper::CreateNewRewardDetail(RewardObject(coins)),
                                  Ziriz2::ShowRewardTrigger::fortune1);
}

void TileRewardsBench::PairChest() {
    // The pair mode's star chest: its Cash and one booster.
    Ziriz2::ChestPopup::Open(Ziriz2::ChestRewardType::STAR, 0);
}

void TileRewardsBench::PairParticle() {
    // The pair mode's star burst, leading to its level reward over the home.
    Ziriz2::LevelParticlePopup::Show(3);
}

void TileRewardsBench::PairComplete() {
    // The pair mode's summary of a won level, over the home.
    Ziriz2::LevelCompletePopup::Show(12, 3, true, false);
}

void TileRewardsBench::PairLogin() {
    // The pair mode's calendar of login days.
    Ziriz2::DailyLoginPopup::Show();
}

void TileRewardsBench::PairBoosterShop() {
    const Ziriz2::MatchGameConfig& config = *Ziriz2::MatchGameConfig::Ins();
    Ziriz2::ShopBoosterPopup::Show(Hint::Currency()->Id(), config.hintShopAmount, "", config.hintShopCost);
}

void TileRewardsBench::PairLuckyBox() {
    Ziriz2::Feature::FLuckyBox::LuckyBoxPopup::Show();
}

void TileRewardsBench::PairShop() {
    // The pair mode's shop of the day, which none of its screens opens.
    Ziriz2::ShopCoinPopup::Open(false);
}

void TileRewardsBench::PairLifeShop() {
    // The pair mode's life shop with no life left, which its flows never open.
    Life::SetValue(0);
    Ziriz2::ShopLifePopup::Open(false, false, true, false);
}

void TileRewardsBench::PairLevelPlay() {
    // The pair mode's level play popup, which none of its flows opens.
    Ziriz2::LevelPlayPopup::Show(true, false);
}

} // namespace Match3
