/*
 * Runs two endless motions from the enable hook: a skeleton clip on track 0, and a light's
 * rotation tween that is killed on disable.
 */
#include "games/screwpuzzle/screens/TitleAnim.h"

#include "engine/scene/SceneFields.h"

namespace HZ {

REGISTER_CLASS(TitleAnim);
REGISTER_CLASS(LoadingLightUI);

void TitleAnim::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("skeletonGraphic", skeletonGraphic);
}

void TitleAnim::OnEnable() {
    skeletonGraphic->SetAnimation(0, "animation", true);
}

void LoadingLightUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("angle", angle);
}

void LoadingLightUI::OnCreate() {
    rt = &GetNode();
}

void LoadingLightUI::OnEnable() {
    // Starts again from angle.x wherever the last swing was killed; the loop's return leg also
    // ends there, so the repeat has no jump.
    rt->SetLocalEulerAngles(Vec3(0, 0, angle.x));
    swing = Tween::Sequence(this)
                .Then(Tween::LocalRotate(rt, Vec3(0, 0, angle.y), 1))
                .ThenWait(1)
                .Then(Tween::LocalRotate(rt, Vec3(0, 0, angle.x), 1))
                .ThenWait(1)
                .Loops(Tween::Forever);
}

void LoadingLightUI::OnDisable() {
    swing.Kill();
}

} // namespace HZ
