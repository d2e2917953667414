// The triple mode's profile, "Profile": a display name and an avatar from a grid. The rename widget checks a name when
// the field loses its focus and puts a refused one back to the last accepted; the first confirmation lets the boards
// show the player and pays the "firstrename" bonus, once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "engine/render/Sprite.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Image;
class Label;
class TextField;
} // namespace engine

namespace Match3 {
struct AvatarElement;
}

namespace Match3::Feature::FLeaderboard {

class AvatarHandler;

// A range of whole numbers by its start and length.
struct NameCount {
    void Describe(Fields& f);
    int end() const { return start + length; }

    int start = 4;
    int length = 13;
};

// The avatars of the mode's configuration, a new player's avatar and number.
struct UserProfileHandler {
    // The picture of the first avatar with that id, searching the configurations in order; empty when none has it.
    static Sprite GetPlayerAvatar(int avatarId);
    // The player's own.
    static Sprite GetPlayerAvatar();
    // A configuration, then one of its avatars, each at random; none leaves the avatar as it is.
    static void RandomAvatar();
    // Eight random digits.
    static std::string generateID();
};

// One cell of the grid: an avatar, marked while it is the chosen one.
class UIAvatarElement : public Component {
public:
    void SetData(const AvatarElement& element, AvatarHandler& handler);
    void SetAvatarStatus();
    // The cell's tap: this avatar becomes the chosen one.
    void SetPlayerAvatar();
    void Describe(Fields& f) override;

    Ref<AvatarHandler> parent;
    Ref<Image> avatar;
    Ref<Image> statusIcon;
    int avatarId = 0;
};

// The grid of avatars; it starts at the player's own.
class AvatarHandler : public Component {
public:
    // A cell for each avatar of the configurations, in order, after those built before.
    void InstAvatarElement();
    void SetAvatarStatus();
    void Describe(Fields& f) override;

    std::vector<Ref<UIAvatarElement>> avatarElements;
    int currentAvatarIndex = 1;

private:
    void OnEnable() override;

    // The hidden cell that each avatar's is copied from.
    Ref<Node> avatarElementPrefab;
};

// The name's rename widget: its button brings the frame around the field in and itself out; when the field loses its
// focus the typed name is checked, and a refused one is put back to the last accepted with the reason.
class UIRenameButton : public Component {
public:
    // Line ends: CR LF, LF CR, LF or CR.
    static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";

    void RenameButton();
    void SelectInput();
    void DeSelectInput();
    void SetNodes(bool isRename);
    void ConfirmButton();
    void Describe(Fields& f) override;

    std::string preName;

private:
    void OnStart() override;
    void OnEnable() override;
    const std::string& ForbiddenNames();

    Ref<TextField> nameInput;
    Ref<Label> notiName;
    Ref<Node> renameFrame;
    Ref<Node> notiNode;
    // The content path of the forbidden names, one a line.
    std::string forbiddenNames;
    float animDuration = 0.2f;
    // The allowed name lengths, in UTF-16 units.
    NameCount nameCount;
    std::optional<std::string> forbiddenText;
};

class ProfilePopup : public zelto::BasePopup {
public:
    // Raised when an avatar is chosen or shown chosen and when a new name is accepted.
    static inline Event<> onProfileChanged;

    // Nothing while one is shown.
    static Ref<ProfilePopup> Show();
    static void Dismiss();

    void SetParams() {}
    void CheckNotification();
    // Keeps the name and avatar, sends them to the boards and, the first time, pays the bonus and sends the score.
    void ConfirmHandler();
    // The close button: before the first confirmation it leads home.
    void HidePopup();

    void Describe(Fields& f) override;

private:
    Task<> Confirm();
    void OnStart() override;
    void OnShow() override;

    static inline Ref<ProfilePopup> ins;

    Ref<Button> continueButton;
    Ref<Button> backButton;
    Ref<Node> notificationNode;
    Ref<TextField> nameInput;
    Ref<AvatarHandler> avatarHandler;
};

// The home's profile button.
class UIProfileButton : public Component {
public:
    void ButtonHandler() { ProfilePopup::Show(); }
    void Describe(Fields& f) override;
};

} // namespace Match3::Feature::FLeaderboard
