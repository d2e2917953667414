// The fortune path's chest: it opens, its rewards fly out to their places and bob there, and the collect button
// closes it. The path credits the chest, with the mark of its first reward, before the popup shows.
#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/rewards/ChestPopup.h"

namespace Match3::Feature::FortunePath {

class FortuneChestPopup : public ChestPopupBase {
public:
    // One slot a reward, in the chest's order: two rewards of one currency stay two slots. A running `sequence` of
    // the opener waits while the chest shows.
    static Ref<FortuneChestPopup> Show(std::vector<FortuneReward> rewards, bool showReward1,
                                       const Tween& sequence = {});

    void SetParams(std::vector<FortuneReward> given, bool first);
    void CollectReward();
    void PlaySoundFlyingChest();
    void PlaySoundOpenChest();

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    Routine Opening();
    Routine ButtonEffect();
    void FlyOut(int index, const std::string& currency, int amount);

    std::vector<FortuneReward> rewards;
    bool showReward1 = true;
};

} // namespace Match3::Feature::FortunePath
