// The triple mode's gem collection: a badge for each band of gem levels. The collection screen shows every badge with
// its band, and on the badge that holds the player's gem level a bar through the band's last hundred levels and the
// coins of the next board reward. The board rows look up another player's badge by its id.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/config/Match3GameConfig.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace Match3 {
class UICustomProgressbar;
}

namespace Match3::Feature::GemCollection {

class UIGemsCollecionElement;

// Builds the badge views under its node when it starts.
class GemsCollectionHandler : public Component {
public:
    // The badge of the player's gem level; null when no band or fallback answers.
    static const GemsCollectionElement* GetGemsColletion();
    // The badge with an id, else the player's own level's fallback; null when neither answers.
    static const GemsCollectionElement* GetGemsColletion(int collectionId);

    void InstAvatarElement();
    void Describe(Fields& f) override;

    std::vector<Ref<UIGemsCollecionElement>> avatarElements;

private:
    void OnStart() override;

    Ref<Node> avatarElementPrefab;
};

// One badge: its picture, title and band, and, on the player's band, the bar and the reward's coins.
class UIGemsCollecionElement : public Component {
public:
    void SetData(const GemsCollectionElement& badge, GemsCollectionHandler* screen);
    void CheckLevel();
    void OnlevelChanged() { CheckLevel(); }
    void Describe(Fields& f) override;

    GemsCollectionHandler* parent = nullptr;
    int gemsCollectionId = 0;
    int startLevel = 0;
    int endLevel = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> frame;
    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Match3::UICustomProgressbar> uIProgressBar;
    Ref<Label> coinRewardText;
};

// "GemsCollection": the screen of badges, opened from the profile.
class GemsCollectionPopup : public zelto::BasePopup {
public:
    static Ref<GemsCollectionPopup> Show();
    void SetParams() {}
};

// The profile's button to the collection.
class UIGemsCollectionButton : public Component {
public:
    void ButtonHandler() { GemsCollectionPopup::Show(); }
    void Describe(Fields& f) override;
};

} // namespace Match3::Feature::GemCollection
