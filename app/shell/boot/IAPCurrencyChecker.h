// Switches its own node on when it is created.
#pragma once

#include "engine/scene/Component.h"

class IAPCurrencyChecker : public Component {
    void OnCreate() override { SetActive(true); }
};
