// A bar of booster buttons, on the in-game view and on the ladder popup: each entry shows its count, a lock below its
// unlock level, a "+" at zero that opens the shop, and pulses while its booster is armed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "games/colourchain/play/ChallengeHooks.h"

inline namespace engine {
class Button;
class Label;
class Particles;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
} // namespace zelto::ads

namespace ZMR {

// One booster's references on a screen, in the older shape; the bars use BoosterUI.
struct ZMR_Booster {
    void Describe(Fields& f);

    Ref<Button> boosterBtn;
    Ref<Node> boosterIcon;
    Ref<Node> amountTextGO;
    Ref<Node> lockedGO;
    Ref<Node> unlockedGO;
    Ref<Label> boosterTextAmountTxt;
    BoostType boosterType = BoostType::BOMB;
};

struct BoosterUI {
    void Describe(Fields& f);

    BoostType BoostType = BoostType::BOMB;
    Ref<Node> BoosterBtnTransform;
    Ref<Button> BoosterBtn;
    Ref<Node> BoosterImage;
    Ref<Node> Locked;
    Ref<Node> Unlocked;
    Ref<Node> Add;
    Ref<Node> AmountTextGO;
    // Plays while the entry is lit.
    Ref<Particles> ActiveParticle;
    Ref<Label> AmountText;
    Ref<Label> UnlockAtLevelText;
    // At none, a rewarded ad that adds 5.
    bool WatchAdToAdd = false;
    Ref<zelto::ads::UIRewardAdsButton> WatchAdBtn;
};

class BoosterViewController : public Component {
public:
    void Describe(Fields& f) override;

    void UpdateAllBoosterStates();
    void UpdateBoosterStates(const std::vector<BoosterUI>& list);
    void UpdateBoosterState(const BoosterUI& entry);
    // Highlights that type's entry and no other; none un-highlights all.
    void SetActiveBooster(std::optional<BoostType> type);
    Ref<Node> GetTransform(BoostType type) const;
    // Names each entry's button "Booster - " and its booster's name, as the driver and the tutorials find it.
    void Rename();
    const std::vector<BoosterUI>& Entries() const { return boosters; }

    // Every enabled bar.
    static const std::vector<Ref<BoosterViewController>>& Live() { return live; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetBoosterActive(const BoosterUI& entry);
    void SetBoosterInactive(const BoosterUI& entry);

    std::vector<BoosterUI> boosters;
    std::map<BoostType, Tween> activeTweens;
    std::map<BoostType, Vec3> originalScales;

    static inline std::vector<Ref<BoosterViewController>> live;
};

// On a bar button: its press arms the booster, or at zero stock opens the shop for it.
class BoosterUIButton : public Component {
public:
    void Describe(Fields& f) override;
    void Click();

    BoostType boostType = BoostType::BOMB;

    // The game's answer to a press with stock: the controller arms or disarms through it.
    static inline std::function<void(BoostType)> onPressed;
};

} // namespace ZMR
