// The season's number and the countdown to its end.
#pragma once

#include "engine/text/Label.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

class UICountDownTime;

class UIBattlePassSeason : public Component, public IObserver {
public:
    void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnEnable() override { UpdateUI(); }
    void UpdateUI() const;

    // With a term it fills {season}.
    Ref<Label> seasonText;
    Ref<UICountDownTime> countDownTime;
};

} // namespace zelto
