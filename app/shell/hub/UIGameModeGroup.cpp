/*
 * Waits for the remote values, then switches each mode's button on or off, sorts the visible ones
 * and updates the heading. The heading is also set on enabling, from the buttons' current state,
 * since the fetch may take a while. Disabling the group stops a routine that is still waiting.
 */
#include "app/shell/hub/UIGameModeGroup.h"

#include "app/shell/modes/GameModeRemoteConfig.h"
#include "engine/core/async/Waits.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/services/firebase/FirebaseManager.h"

REGISTER_CLASS(UIGameModeGroup);

void UIGameModeGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameModeButtons", gameModeButtons);
    f.Optional("heading", heading);
    f.Action("CheckReorder", &UIGameModeGroup::CheckReorder);
}

void UIGameModeGroup::OnEnable() {
    UpdateHeading();
    CheckReorder();
}

void UIGameModeGroup::CheckReorder() {
    StartRoutine(this, ReorderWhenFetched());
}

Routine UIGameModeGroup::ReorderWhenFetched() {
    co_await Until(zelto::FirebaseManager::IsRemoteConfigFetched);
    // CheckReorder can also be called while the group is inactive, and then nothing is changed.
    if (!IsActiveAndEnabled()) co_return;
    // With no mode enabled remotely the whole group goes, heading included.
    if (std::ranges::none_of(AllGameModes, GameModeRemoteConfig::IsModeEnabled)) co_return SetActive(false);
    Reorder();
    UpdateHeading();
}

void UIGameModeGroup::Reorder() {
    std::vector<GameModeEnum> managed;
    std::vector<Ref<UIGameModeButton>> shown;
    for (const Ref<UIGameModeButton>& button : gameModeButtons) {
        // Only the first button of a mode is managed; a second one for the same mode is left as it
        // is.
        if (!ListExt::AddUnique(managed, button->Mode())) continue;
        const bool isOffered = button->IsInBuild() && GameModeRemoteConfig::IsModeEnabled(button->Mode());
        button->SetActive(isOffered);
        if (isOffered) shown.push_back(button);
    }
    // Lower statuses come first: buttons A, B and C with statuses 2, 1 and 1 end up as B, C, A.
    ListExt::SortAsc(shown, [](const auto& button) { return GameModeRemoteConfig::GetStatus(button->Mode()); });
    for (int place = 0; const Ref<UIGameModeButton>& button : shown) button->GetNode().SetSiblingIndex(place++);
}

void UIGameModeGroup::UpdateHeading() {
    const auto isShown = [](const auto& button) { return button->IsInBuild() && button->GetNode().IsActiveSelf(); };
    if (heading) heading->SetActive(std::ranges::any_of(gameModeButtons, isShown));
}
