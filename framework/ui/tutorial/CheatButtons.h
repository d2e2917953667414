// Buttons for testing, which screens may carry. Each hides itself when it is created.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"

inline namespace engine {
class Button;
class Dropdown;
} // namespace engine

namespace zelto {

class CheatButton : public Component {
protected:
    void OnCreate() override { SetActive(false); }
};

// Ends the running tutorial as completed.
class CheatSkipButton : public CheatButton {
private:
    void OnStart() override;
};

// Lets the chosen tutorial run again.
class CheatTutorial : public CheatButton {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Replay();

    Ref<Button> replayButton;
    Ref<Dropdown> dropdown;
};

class CheatCurrencyBtn : public CheatButton {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void AddCurrency();

    std::string currencyName;
    int value = 100000;
};

// The rest carry data only.
class CheatActionButton : public CheatButton {
public:
    void Describe(Fields& f) override;

    int actionId = 0;
    int time = 1;
};

class CheatBattleButton : public CheatButton {
public:
    void Describe(Fields& f) override;

    int value = 20;
};

class CheatUserStatButton : public CheatButton {
public:
    void Describe(Fields& f) override;

    UserStatId id;
    int value = 0;
};

} // namespace zelto
