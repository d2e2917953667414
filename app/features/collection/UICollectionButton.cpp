/*
 * Keeps the menu button's row of recent items current and starts the tutorial's first step on it.
 * While enabled, it listens for unlocked items, which refresh the row, and for purchases and cash
 * changes, which may make a step due. Those last two start a routine that waits for the menu and
 * then checks the conditions afresh. A click closes the step and opens the collection.
 */
#include "app/features/collection/UICollectionButton.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/CollectionTracking.h"
#include "app/features/collection/CollectionTutorial.h"
#include "app/features/collection/UICollectionPopup.h"
#include "app/features/collection/UIRecentItem.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/Currencies.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Collection {

REGISTER_CLASS(UICollectionButton);

void UICollectionButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("recentItemCount", recentItemCount);
    f.Required("recentItemPrefab", recentItemPrefab);
    f.Required("recentItemContainer", recentItemContainer);
    f.Action("OnClick", &UICollectionButton::OnClick);
    f.Action("TryStartCollectionButtonTutorial", &UICollectionButton::TryStartCollectionButtonTutorial);
}

void UICollectionButton::OnEnable() {
    // Here and not at the start, because the menu switches its parts on again after each game.
    if (!CollectionAsset::Ins()->enable) return SetActive(false);
    CollectionManager::Ins()->onItemUnlocked.Add(this, &UICollectionButton::RefreshRecentItem);
    CollectionManager::Ins()->onPieceBought.Add(this, &UICollectionButton::TryStartCollectionButtonTutorial);
    Cash::Subscribe(this, &UICollectionButton::TryStartCollectionButtonTutorial);
}

void UICollectionButton::OnStart() {
    // Tops the row up to the wanted count before the first refresh, which fills as many tiles as
    // the row holds.
    while (Count(recentItems) < recentItemCount)
        recentItems.push_back(recentItemPrefab.Instantiate(recentItemContainer));
    RefreshRecentItem();
}

void UICollectionButton::OnDisable() {
    // The singletons may already be gone when the scene is torn down, hence the checks before
    // unsubscribing.
    if (const Ref<CollectionManager> collection = CollectionManager::Ins()) {
        collection->onItemUnlocked.Remove(this);
        collection->onPieceBought.Remove(this);
    }
    if (Cash::Currency()) Cash::Unsubscribe(this, &UICollectionButton::TryStartCollectionButtonTutorial);
    // The hand must not go on pointing at a button that is no longer shown.
    if (const Ref<CollectionTutorial> tutorial = CollectionTutorial::Ins()) tutorial->NotifyCloseStep();
}

void UICollectionButton::OnClick() {
    // Closed before the popup opens, because no further step counts as due while one is playing.
    CollectionTutorial::Ins()->NotifyCloseStep();
    CollectionTracking::SendCollectionOpen("home_button");
    UICollectionPopup::Show();
}

void UICollectionButton::RefreshRecentItem() {
    // There may be fewer unlocked items than tiles; the loop follows the result, and the remaining
    // tiles keep what they show.
    const auto latest = CollectionManager::Ins()->GetLastUnlockedItems(Count(recentItems));
    for (size_t i = 0; i < latest.size(); ++i) recentItems[i]->SetData(latest[i]);
}

void UICollectionButton::TryStartCollectionButtonTutorial() {
    StartRoutine(this, FocusOnceMenuIsReady());
}

Routine UICollectionButton::FocusOnceMenuIsReady() {
    // A purchase changes the cash before it is recorded, and must not bring the hand back.
    co_await NextFrame();
    co_await Until([] { return GameUIManager::isGameManagerReady; });
    const Ref<CollectionTutorial> tutorial = CollectionTutorial::Ins();
    // Checked after the waits, since the mode, the cash or the tutorial may have changed
    // meanwhile.
    if (GameModeController::CurrentMode() == GameModeEnum::Deal && tutorial->IsStepDue()) {
        tutorial->StartTutorialFocus(this, true);
    }
}

} // namespace Feature::Collection
