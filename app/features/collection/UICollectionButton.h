// The menu's way to the collection, with the latest unlocked items and the tutorial's first step.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Feature::Collection {

class UIRecentItem;

class UICollectionButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnClick();
    void RefreshRecentItem();
    void TryStartCollectionButtonTutorial();
    Routine FocusOnceMenuIsReady();

    int recentItemCount = 6;
    Template<UIRecentItem> recentItemPrefab;
    Ref<Node> recentItemContainer;

    std::vector<Ref<UIRecentItem>> recentItems;
};

} // namespace Feature::Collection
