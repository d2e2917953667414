// Lets a case's closing clip switch off a part that a closed case hides.
#pragma once

#include "engine/scene/Component.h"

class CaseAnimationEventCallback : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCaseClose() { SetActive(false); }
};
