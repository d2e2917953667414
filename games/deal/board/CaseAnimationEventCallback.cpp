/*
 * Registers OnCaseClose under its name, by which the closing clip can call it.
 */
#include "games/deal/board/CaseAnimationEventCallback.h"

#include "engine/content/Fields.h"

REGISTER_CLASS(CaseAnimationEventCallback);

void CaseAnimationEventCallback::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnCaseClose", &CaseAnimationEventCallback::OnCaseClose);
}
