/*
 * Offers OnEndAnim as a scene action, which passes the call on to onEndAnimAction.
 */
#include "app/shell/leaderboard/RankUpTitleAnim.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(RankUpTitleAnim);

void RankUpTitleAnim::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnEndAnim", &RankUpTitleAnim::OnEndAnim);
}
