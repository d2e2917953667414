// The five boosters' logic: where a use comes from (a free use, the saved stock; an ad adds stock), what each does to
// the board or the timer, and how its uses are counted. The buttons and the views bind to the callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/maths/Vectors.h"
#include "games/screwpuzzle/rules/BoosterRules.h"

namespace HZ {

class BoosterBtn;
class HZGameplay;

enum class BoosterUsingRequirement { NONE = 0, TARGET = 1 };

// A booster described as a named action with what it needs to act on. No booster is built this way.
struct BoosterStrategy {
    virtual ~BoosterStrategy() = default;
    virtual void Execute(Vec2 pos) = 0;

    std::string boosterName;
    BoosterUsingRequirement requirement = BoosterUsingRequirement::NONE;
};

class Booster {
public:
    Booster(BoosterType type, int levelUnlocked) : boosterType(type), levelUnlocked(levelUnlocked) {}
    virtual ~Booster() = default;

    BoosterType Type() const { return boosterType; }
    int LevelUnlocked() const { return levelUnlocked; }
    int QuantityLeft() const { return stock.quantityLeft; }
    // Saved at once, and shown.
    void SetQuantityLeft(int value);
    int FreeQty() const { return stock.freeQty; }
    void SetFreeQty(int value) { stock.freeQty = value; }
    int QtyUsedInCurrentLevel() const { return stock.qtyUsedInCurrentLevel; }

    // Binds the button, shows it by the unlock level and loads the stock from the save record.
    void SetBtn(const Ref<BoosterBtn>& button);
    const Ref<BoosterBtn>& Btn() const { return btn; }
    void UnbindBtn(const BoosterBtn* button);

    // The button's request: ignored without stock.
    void OnClick();
    void IncreaseQty() { SetQuantityLeft(stock.quantityLeft + 1); }
    void OnStartLevel() { stock.qtyUsedInCurrentLevel = 0; }
    void OnStartStage();
    virtual void EndGame();
    virtual void Use() = 0;
    virtual void FixedStep(float /*dt*/) {}

    void Warn();
    void StopWarn();
    void AutoStopWarn();

    std::function<void()> OnGameEndedAction;
    std::function<void()> OnClickAction;
    std::function<void()> OnApplyEffectAction;
    std::function<void(int)> OnQuantityChangedAction;

protected:
    virtual void OnClickLogic() = 0;
    void Consume();
    void ApplyEffect() {
        if (OnApplyEffectAction) OnApplyEffectAction();
    }
    static HZGameplay* Gameplay();

private:
    void ShowByLevel();

    BoosterType boosterType;
    int levelUnlocked = 0;
    BoosterStock stock;
    Ref<BoosterBtn> btn;
};

class UndoBooster : public Booster {
public:
    using Booster::Booster;
    void Use() override;

private:
    void OnClickLogic() override { Use(); }
};

class UnscrewBooster : public Booster {
public:
    using Booster::Booster;
    void Use() override;
    // A use can be taken: a free one, or stock.
    bool HasUse() const { return FreeQty() >= 1 || QuantityLeft() >= 1; }

private:
    void OnClickLogic() override {}
};

class FreezeBooster : public Booster {
public:
    FreezeBooster(BoosterType type, int levelUnlocked, float effectTime) : Booster(type, levelUnlocked) {
        countdown.effectTime = effectTime;
    }
    void Use() override;
    void EndGame() override;
    void FixedStep(float dt) override;
    float EffectTime() const { return countdown.effectTime; }
    bool IsActivating() const { return countdown.isActivating; }

    std::function<void()> OnInitAction;
    std::function<void()> OnStopLogicAction;
    std::function<void(float)> OnTimerCountdownAction;

private:
    void OnClickLogic() override { Use(); }
    void StopLogic();

    FreezeCountdown countdown;
    bool initRaised = false;
};

class HammerBooster : public Booster {
public:
    HammerBooster(BoosterType type, int levelUnlocked, float pushForce, float blockBreakRate)
        : Booster(type, levelUnlocked), pushForce(pushForce), blockBreakRate(blockBreakRate) {}
    void Use() override;

private:
    void OnClickLogic() override {}

    float pushForce;
    float blockBreakRate;
};

class LightningBooster : public Booster {
public:
    LightningBooster(BoosterType type, int levelUnlocked, int destroyedBlockQty)
        : Booster(type, levelUnlocked), destroyedBlockQty(destroyedBlockQty) {}
    void Use() override;

    // The world points of the plates it destroyed, in the order drawn; empty when none was left.
    std::function<void(const std::vector<Vec2>&)> OnActivate;

private:
    void OnClickLogic() override { Use(); }

    int destroyedBlockQty;
};

} // namespace HZ
