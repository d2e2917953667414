// The base of a full screen's class, beside the engine's View. It reports each entry to analytics.
#pragma once

#include "engine/scene/Component.h"
#include "engine/views/View.h"

namespace zelto {

class BaseView : public Component {
protected:
    View& GetView() const { return *Get<View>(); }

    // Overrides call the base's first.
    void OnCreate() override;
    // As the show begins.
    virtual void OnShow();
    // When it has hidden.
    virtual void OnHide() {}
};

} // namespace zelto
