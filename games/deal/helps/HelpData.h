// One help as the scene lists it: how it is presented, and how often it may still be used.
#pragma once

#include <string>

#include "app/shell/player/UserSaveData.h"
#include "engine/render/Sprite.h"

class HelpFeature;

struct HelpData {
    bool HasFreeUse() const { return isFree && freeUsesRemaining > 0; }
    void Describe(Fields& f);

    HelpType type = HelpType::RiskAssessment;
    // Terms: the title, the popup's explanation, and the host's line while the help is at work.
    std::string name, description, descriptionText;
    Sprite icon;
    bool isUnlocked = false;
    int freeUsesRemaining = 1;
    int adUsesRemaining = 1;
    bool isFree = true;
    Ref<HelpFeature> feature;
};
