// A developer's keys for the helps: 1, 2 and 4 try them without counting a use, U unlocks them and R refills them.
#pragma once

#include "engine/scene/Component.h"

class HelpSystemTester : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override { SetActive(enableTesting); }
    void OnUpdate() override;

    bool enableTesting = false;
};
