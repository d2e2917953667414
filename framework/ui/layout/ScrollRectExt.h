// A scroll view inside pages or another scroll view: drags across its own axis go to the outer one.
#pragma once

#include "engine/ui/scrolling/ScrollView.h"
#include "framework/ui/layout/ForwardParentDrag.h"

namespace zelto {

class ScrollRectExt : public ScrollView {
public:
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    ForwardParentDrag forwardDrag;
};

} // namespace zelto
