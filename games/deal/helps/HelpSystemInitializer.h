// Sees to it, once in a run, that there is a register of helps.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class HelpSystemManager;

class HelpSystemInitializer : public Component {
public:
    static void ResetInitialization() { isInitialized = false; }
    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    static inline bool isInitialized = false;

    Template<HelpSystemManager> helpSystemManagerPrefab;
};
