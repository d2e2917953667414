// While a full-screen ad's revenue is reported, adds its request's context and placement to every analytics event.
#pragma once

#include "engine/scene/Component.h"

namespace zelto::ads {

namespace DefaultEventParameterDefine {
inline constexpr const char* Context = "context";
inline constexpr const char* ValueContextDefault = "none";
inline constexpr const char* Placement = "ad_placement";
inline constexpr const char* ValuePlacementDefault = "none";
} // namespace DefaultEventParameterDefine

class AdsTrackingDefaultEventParameterController : public Component {
    void OnCreate() override;
};

} // namespace zelto::ads
