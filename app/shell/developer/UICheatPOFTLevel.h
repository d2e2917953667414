// Raises a level stat by one and reports the new level to the partner.
#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/tutorial/TutorialAsset.h"

class UICheatPOFTLevel : public Component {
public:
    void HandleCheatPOFTLevel();

    void Describe(Fields& f) override;

private:
    int levelStat = zelto::NoId;
};
