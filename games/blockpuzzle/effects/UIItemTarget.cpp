/*
 * Shows how many gems of each kind a level still needs, with one counter per kind and a manager
 * that finds the counter for a kind. Setup hides a counter's gem group and writes its number; the
 * group appears when it is switched on separately. Later counts arrive through the manager and
 * play either a swell with the new number or the finish with a tick. The animations share one
 * scaled group, so each brings it to rest before it starts.
 */
#include "games/blockpuzzle/effects/UIItemTarget.h"

#include <string>

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(UIItemTarget);
REGISTER_CLASS(UIItemTargetManager);

void UIItemTarget::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("icon", icon);
    f.Optional("targetObject", targetObject);
    f.Required("countText", countText);
    f.Optional("tickObject", tickObject);
    f.Optional("GoalItemType", GoalItemType);
}

void UIItemTarget::OnCreate() {
    Group();
    // The gem table's icon, where it has one; else the authored one stays.
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    const TileGoalItem* item = config ? config->TileColorConfig->GoalItemOf(GoalItemType) : nullptr;
    if (item && item->Icon) icon->SetSprite(item->Icon);
}

// With no authored group the icon's own node takes the part, and its scale is recorded at that
// moment as the size to rest at. Methods that can run before OnCreate must come through here and
// not read targetObject directly.
Node& UIItemTarget::Group() {
    // A counter still hidden since the scene began has not been created yet: its group is found at first use.
    if (!targetObject) {
        targetObject = &icon->GetNode();
        originScale = targetObject->LocalScale();
    }
    return *targetObject;
}

// A tween stopped midway leaves the group at an odd size. Setting the rest scale after the kill
// keeps quick repeated hits from adding up.
void UIItemTarget::StopAtRest() {
    Group();
    Tween::Kill(targetObject);
    targetObject->SetLocalScale(originScale);
}

// The group stays hidden even after SetTargetCount; SetActiveTargetObject shows it, for instance
// when the intro's gem lands.
void UIItemTarget::Init() {
    countText->GetNode().SetActive(false);
    if (tickObject) tickObject->SetActive(false);
    Group().SetActive(false);
}

void UIItemTarget::SetTargetCount(int count) {
    if (tickObject) tickObject->SetActive(false);
    countText->SetText(std::to_string(count));
    countText->GetNode().SetActive(true);
    StopAtRest();
}

// A count below 1 swaps the number for the tick, and both cases get the same punch.
void UIItemTarget::SetTargetCountAnim(int count) {
    if (count < 1) {
        countText->GetNode().SetActive(false);
        if (tickObject) tickObject->SetActive(true);
    } else {
        countText->SetText(std::to_string(count));
        countText->GetNode().SetActive(true);
    }
    StopAtRest();
    Tween::PunchScale(targetObject, 1.3f * originScale, 0.25f, GoalPunch);
}

void UIItemTarget::PlayAnimCollect(int count) {
    if (count < 1) return AnimComplete();
    AnimCollect(count);
}

// The number changes at the top of the swell, 0.05 s in, so the old count is still read while the
// group grows. The whole move takes 0.15 s.
void UIItemTarget::AnimCollect(int count) {
    StopAtRest();
    const Ref<Node> group = targetObject;
    const Ref<Label> text = countText;
    Tween::Sequence(group)
        .Then(Tween::Scale(group, 1.3f * originScale, 0.05f).Ease(Ease::OutBack))
        .ThenCall(group, [text, count] { text->SetText(std::to_string(count)); })
        .Then(Tween::Scale(group, originScale, 0.1f).Ease(Ease::OutBack));
}

// Unlike a normal collect, the group jumps straight to 1.3 times its size and only the shrink is
// animated.
void UIItemTarget::AnimComplete() {
    countText->GetNode().SetActive(false);
    StopAtRest();
    targetObject->SetLocalScale(1.3f * originScale);
    if (tickObject) tickObject->SetActive(true);
    Tween::Scale(targetObject, originScale, 0.1f).Ease(Ease::OutBack);
}

void UIItemTarget::SetActiveTargetObject(bool active) {
    Group().SetActive(active);
}

void UIItemTarget::PunchTargetObject(float amplitude, float seconds) {
    StopAtRest();
    Tween::PunchScale(targetObject, Vec3(amplitude), seconds, GoalPunch);
}

void UIItemTargetManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("itemTargets", itemTargets);
}

// Kinds with a count below 1 and kinds missing from the table both end up hidden; a kind without a
// counter is skipped.
void UIItemTargetManager::InitItemTarget(const GoalTable& goalItemTargets) {
    for (const auto& [kind, count] : goalItemTargets) {
        const Ref<UIItemTarget> target = GetItemTarget(kind);
        if (!target) continue;
        target->GetNode().SetActive(count >= 1);
        if (count < 1) continue;
        // Init hides the number that SetTargetCount then shows, so the two calls cannot change
        // places.
        target->Init();
        target->SetTargetCount(count);
    }
    for (const Ref<UIItemTarget>& target : itemTargets) {
        if (!goalItemTargets.Find(target->GoalItemType)) target->GetNode().SetActive(false);
    }
}

// Only the kinds in the table are touched. A count of 0 here plays the finish with its tick, where
// InitItemTarget would hide the counter.
void UIItemTargetManager::LoadItemTarget(const GoalTable& goalItemTargets) {
    for (const auto& [kind, count] : goalItemTargets) UpdateItemTarget(kind, count);
}

void UIItemTargetManager::UpdateItemTarget(enum GoalItemType goalItemType, int newCount) {
    if (const Ref<UIItemTarget> target = GetItemTarget(goalItemType)) target->PlayAnimCollect(newCount);
}

// The first counter of the kind wins. Null means that there is none, which callers have to check.
Ref<UIItemTarget> UIItemTargetManager::GetItemTarget(enum GoalItemType goalItemType) const {
    for (const Ref<UIItemTarget>& target : itemTargets) {
        if (target && target->GoalItemType == goalItemType) return target;
    }
    return nullptr;
}

} // namespace tevrinquass
