// The revive offer when no offered shape fits: three shapes that do, for a rewarded ad.
#pragma once

#include <functional>
#include <vector>

#include "framework/ui/popups/BasePopup.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/rules/ShapeData.h"

namespace tevrinquass {

class ShapeRevive;

class PopupWatchAds : public zelto::BasePopup {
public:
    using Action = std::function<void()>;
    // Takes the colours that the offer showed each shape in.
    using ContinueAction = std::function<void(const std::vector<const TileColor*>&)>;

    static Ref<PopupWatchAds> Show(std::vector<const ShapeData*> shapes, ContinueAction continueAction,
                                   Action loseGameAction);
    void Describe(Fields& f) override;

    void OnWatchAdsReward();
    void OnDontWatchAds();

private:
    void OnShow() override;
    void OnHide() override;
    void SpawnShape();
    // One answer a showing: the reward, the test button and no-thanks each end it.
    bool Answer();

    std::vector<Ref<ShapeRevive>> shapeRevives;
    std::vector<const ShapeData*> shapes;
    std::vector<const TileColor*> colours;
    ContinueAction onContinue;
    Action onLoseGame;
    bool answered = false;
};

} // namespace tevrinquass
