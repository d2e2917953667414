// The base of a bubble that stands next to a target, on the side where there is room.
#pragma once

#include <utility>

#include "framework/ui/popups/BaseNotice.h"

namespace zelto {

class BaseTooltip : public BaseNotice {
public:
    struct Pose {
        Vec2 pivot;
        Vec2 offset;
    };

    // The tooltip that is up, if any.
    static Ref<BaseTooltip> Ins() { return current; }
    // For a target at that share of the screen: the bubble leans and shifts towards the middle.
    static Pose PoseFor(Vec2 screenShare, Vec2 offset);

    const Ref<Node>& Target() const { return target; }
    // In the world, as it was when the tooltip was asked for.
    Vec3 TargetPosition() const { return targetPosition; }
    void Hide();

    void Describe(Fields& f) override;

protected:
    // These throw when there is no such tooltip.
    static void Show(std::string_view name, const NodeRef& target);

    // T takes the parameters in a public SetParams.
    template <class T, class... Params>
    static void ShowWithParams(std::string_view name, const NodeRef& target, Params&&... params) {
        HideUnlessAt(target);
        const Ref<T> tooltip = Create<T>("Tooltip", name);
        Aim(*tooltip, target);
        tooltip->SetParams(std::forward<Params>(params)...);
        Present(*tooltip);
    }

    void OnShow() override;
    void OnHide() override;

private:
    static void HideUnlessAt(const NodeRef& target);
    static void Aim(BaseTooltip& tooltip, const NodeRef& target);
    static void Present(BaseTooltip& tooltip);

    static inline Ref<BaseTooltip> current;

    Vec2 offset{0};
    Ref<Node> target;
    Vec3 targetPosition{0};
    Vec2 targetOnScreen{0};
};

} // namespace zelto
