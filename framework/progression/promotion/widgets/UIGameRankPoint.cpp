/*
 * Spreads a rating over the star images, one point to each. A value of 3.5 on five stars fills
 * them by 1, 1, 1, 0.5 and 0.
 */
#include "framework/progression/promotion/widgets/UIGameRankPoint.h"

#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(UIGameRankPoint);

void UIGameRankPoint::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("stars", stars);
}

void UIGameRankPoint::SetValue(float value) {
    if (stars.empty()) stars = GetNode().GetAllInChildren<Image>(Search::IncludeInactive);
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetFillAmount(std::clamp(value - static_cast<float>(i), 0.0f, 1.0f));
}

} // namespace zelto
