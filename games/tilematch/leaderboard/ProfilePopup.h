// The triple mode's profile, "Profile": a display name and an avatar from a grid. A name is checked when confirmed and
// a refused one goes back to the last accepted; the first confirmation lets the boards show the player and pays the
// "firstrename" bonus, once.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
class TextField;
} // namespace engine

namespace Match3::Feature::FLeaderboard {

class ProfilePopup : public zelto::BasePopup {
public:
    static Ref<ProfilePopup> Show();

    void SetParams() {}
    void ConfirmHandler();
    void SelectAvatar(int avatarId);

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void ShowSelection();

    Ref<TextField> nameInput;
    Ref<Node> notiNode;
    Ref<Label> notiName;
    // The avatar grid and its hidden cell, copied once an avatar.
    Ref<Node> avatarGrid;
    Ref<Node> avatarCell;
    int avatarCount = 8;
    int minLength = 4;
    int maxLength = 13;

    std::string preName;
    int currentAvatarIndex = 1;
    std::vector<Ref<Node>> cells;
};

// The home's profile button.
class UIProfileButton : public Component {
public:
    void ButtonHandler() { ProfilePopup::Show(); }
    void Describe(Fields& f) override;
};

} // namespace Match3::Feature::FLeaderboard
