// The battle-pass level, its bar and the experience still needed.
#pragma once

#include "engine/text/Label.h"
#include "framework/progression/arena/widgets/SeasonObserver.h"
#include "framework/ui/widgets/UIProgress.h"

namespace zelto {

class UIBattlePassProgress : public Component, public SeasonObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;

private:
    void OnEnable() override { ObserveSeason(); }
    void OnDisable() override { StopObservingSeason(); }
    void ShowRemaining(int remaining) const;

    Ref<Label> levelText;
    // With a term it fills {progress}; without one it shows the catalogue's description.
    Ref<Label> requireText;
    Ref<UIProgress> progress;
};

} // namespace zelto
