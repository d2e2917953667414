// Flies one icon in whenever one of the player's deadlines moves forward.
#pragma once

#include "engine/core/time/DateTime.h"
#include "framework/ui/collecting/CollectHandler.h"
#include "framework/ui/tutorial/TutorialAsset.h"

class CollectTimeHandler : public zelto::CollectHandler {
public:
    CollectTimeHandler() : CollectHandler(zelto::CollectType::Stat) {}

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    // The waiting requests of its type are the stats' own handlers'.
    void PlayAnim() override {}

    void OnTimeChanged();

    int timeId = zelto::NoId;
    DateTime lastTime;
};
