// A thin level plate that is moved to each touch, so that a drag can be followed across it.
#pragma once

#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

class TouchPlane : public SingletonMono<TouchPlane> {
    void OnCreate() override;
};

} // namespace zelto
