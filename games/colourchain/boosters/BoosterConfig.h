// The boosters' names, pictures, unlock levels and first stock, and the player's stock of each.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/colourchain/play/ChallengeHooks.h"

namespace ZMR {

struct BoosterData {
    void Describe(Fields& f);

    BoostType BoosterType = BoostType::BOMB;
    std::string BoosterName;
    Sprite BoosterSprite;
    std::string Description;
    int UnlockLevel = 0;
    int DefaultAmount = 0;
};

class BoosterConfig : public zelto::SingletonScriptObject<BoosterConfig> {
public:
    void Describe(Fields& f) override;

    // The first record of the type, or null.
    const BoosterData* FindBoosterByType(BoostType type) const;
    bool CheckIfBoosterIsUnlocked(BoostType type, int userLevel) const;

    std::vector<BoosterData> BoosterLs;
};

class BoosterSaveData : public zelto::BaseUserData {
public:
    static Ref<BoosterSaveData> Ins();

    void Describe(Fields& f) override;

    int GetAmount(BoostType type) const;
    bool HasBooster(BoostType type) const { return GetAmount(type) > 0; }
    // Saves and raises OnBoosterChanged.
    void Add(BoostType type, int amount);
    // One less, saved with what the level in play has spent, raised; false and nothing changed at 0.
    bool Use(BoostType type);
    // Each configured booster gets the ladder's start stock; saves, raises nothing.
    void SetBoostersAmountPerMode(int currentMode);
    // Each configured booster gets its first stock; saves.
    void InitBoostersAmount();

    // The level in play is over or begins again: what it spent stays spent. Saves when it had spent any.
    void KeepSpent();

    std::map<BoostType, int> boosters;
    // What the level in play has spent, given back when the record is next loaded: the app's end throws the level
    // away, and the level starts afresh.
    std::map<BoostType, int> spentInLevel;
    Event<> OnBoosterChanged;

protected:
    void OnInit() override;
    void OnLoad() override;
};

} // namespace ZMR
