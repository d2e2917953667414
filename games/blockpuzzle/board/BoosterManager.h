// The run's boosters: the stock kept in the saved run and shown on the bar's four buttons, the booster in use, the
// bomb's preview and blast, and erase mode with its overlay.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "games/blockpuzzle/data/SaveData.h"

inline namespace engine {
class CanvasGroup;
class Graphic;
} // namespace engine

namespace tevrinquass {

class Bomb;
class Booster;
class Tile;

class BoosterManager : public Component {
public:
    static Ref<BoosterManager> Ins() { return instance; }
    void Describe(Fields& f) override;

    void EnableBooster();
    void DisableBooster();
    // The stock of a game that starts: the run's saved one while a run is in progress, else the running money
    // mode's starting amounts.
    void HandleBooster();
    void SetBoosterAmount(const MoneyAdventureData& data);
    void SetSavedBoosterAmount();
    // One fewer of that booster (never below none); saved with the run.
    void UseBooster(BoosterType type);
    void AddBooster(BoosterType type);
    // The buttons show the stock; the board and the run are saved 0.2 s later while a game runs.
    void UpdateBooster();
    // The stock in play; the saved run's while no game screen is up.
    static BoosterAmounts Amounts();

    void EnableEraseShape(bool enabled);
    void DisableEraseShape();
    void CheckHoverBomb();
    void ClearLastHover();
    void CheckBombPlace();
    // After a placement: the one-tile piece is offered again at once.
    void CheckReCreateShape();

    Ref<Bomb> BombDragging;
    BoosterType BoosterTypeUsing = BoosterType::None;
    bool enabled = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    // A game that ends takes back a held bomb and leaves erase mode, as release and cancel do.
    void OnEndGame();
    Ref<Booster> Find(BoosterType type) const;

    static inline Ref<BoosterManager> instance;

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Booster>> boosters;
    BoosterAmounts boosterAmounts;
    Ref<Node> overlay;
    Ref<Node> initParent;
    Ref<Node> behindOverlay;
    std::vector<Ref<Tile>> lastHoverTiles;
    std::vector<Ref<Graphic>> shapeImages;
    int lastRow = -1;
    int lastCol = -1;
};

} // namespace tevrinquass
