// The end of a run: it pays one rung into the cash, offers the same again for a rewarded ad, and leads back to the
// menu, where the coins fly into the counter.
#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/blockpuzzle/board/ScoreTextAnim.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

inline namespace engine {
class Label;
class Particles;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
}

class UIObjectFlyingAnimation;

namespace tevrinquass {

class PopupCollectMoney : public zelto::BasePopup {
public:
    // Without a rung it shows the game-over look and pays nothing; a rung of no money is titled the same way.
    static Ref<PopupCollectMoney> Show(const MilestoneData* milestoneData, bool isCollected);
    void Describe(Fields& f) override;

    void Collectx2Reward();
    void OnClickContinue();
    // The big win's entrance, which no flow plays: the title grows in at the centre and rises to its place, the
    // fireworks start and the body grows in (real time).
    Tween PlayAnimBigWin();
    // The rung it pays; none for the game-over look.
    const MilestoneData* Rung() const { return milestoneData ? &*milestoneData : nullptr; }

private:
    void OnCreate() override;
    void OnStart() override;
    void InitialMilestone();
    // Four passes of the colour fireworks at fresh places about the popup's middle, each 0.2 s after the last.
    Routine FireFireworkColor();
    // One firework after another, then every one still at rest.
    Routine FireFirework();
    Routine PlayOne(float delay);

    // The title is a word: the layout's, or the game-over one.
    Ref<Label> titleText;
    Ref<ScoreTextAnim> cashTextAnim;
    // The doubled cash: coins fly from the double's button into the amount.
    Ref<UIObjectFlyingAnimation> coinFlight;
    Ref<Node> contentPrice;
    Ref<Node> titleRect;
    Ref<Node> centerPoint;
    Ref<Node> content;
    Vec3 originTitleLocalPos{};
    Ref<Node> iconSad;
    Ref<zelto::ads::UIRewardAdsButton> x2RewardBtn;
    Ref<Node> notAvailable;
    Ref<Node> available;
    std::vector<Ref<Particles>> fireworks;
    std::vector<Ref<Particles>> fireworkColors;
    float minPosX = -360;
    float maxPosX = 360;
    float minPosY = -200;
    float maxPosY = 800;
    // Copied: the rung list may be gone by the time the popup shows.
    std::optional<MilestoneData> milestoneData;
    bool isCollected = false;
    bool isAnchorPoint = false;
    int cash = 0;
    bool doubled = false;
    bool continued = false;
};

} // namespace tevrinquass
