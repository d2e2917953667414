// The matching modes' profile, "Profile": a display name and an avatar from a grid. The rename widget checks a name
// when the field loses its focus and puts a refused one back to the last accepted; the first confirmation lets the
// boards show the player and pays the "firstrename" bonus, once. One implementation; the triple mode waits for the
// upload and goes home after the bonus, the pair mode shows the chosen avatar large and forbids names case-blind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/leaderboard/BoardMode.h"

inline namespace engine {
class Button;
class Image;
class Label;
class TextField;
} // namespace engine

namespace tilematch::leaderboard {

// The avatars of a mode's configuration.
struct Profiles {
    static Sprite GetPlayerAvatar(const BoardMode& mode, int avatarId);
    // The player's own.
    static Sprite GetPlayerAvatar(const BoardMode& mode);
    static void RandomAvatar(const BoardMode& mode);
    static std::string GenerateId();
};

class AvatarHandlerBase;

// A range of whole numbers by its start and length.
struct NameCount {
    void Describe(Fields& f);
    int end() const { return start + length; }

    int start = 4;
    int length = 13;
};

// One cell of the grid: an avatar, marked while it is the chosen one.
class UIAvatarElementBase : public Component {
public:
    void SetData(const Match3::AvatarElement& element, AvatarHandlerBase& handler);
    void SetAvatarStatus();
    // The cell's tap: this avatar becomes the chosen one.
    void SetPlayerAvatar();
    void Describe(Fields& f) override;

    Ref<AvatarHandlerBase> parent;
    Ref<Image> avatar;
    Ref<Image> statusIcon;
    int avatarId = 0;

protected:
    explicit UIAvatarElementBase(const BoardMode& mode) : mode(mode) {}

private:
    const BoardMode& mode;
};

// The grid of avatars; it starts at the player's own.
class AvatarHandlerBase : public Component {
public:
    // A cell for each avatar of the configurations, in order, after those built before.
    void InstAvatarElement();
    void SetAvatarStatus();
    void Describe(Fields& f) override;

    std::vector<Ref<UIAvatarElementBase>> avatarElements;
    int currentAvatarIndex = 1;
    // The pair mode's large picture of the chosen avatar.
    Ref<Image> showAvatar;

protected:
    explicit AvatarHandlerBase(const BoardMode& mode) : mode(mode) {}

private:
    void OnEnable() override;

    const BoardMode& mode;
    // The hidden cell that each avatar's is copied from.
    Ref<Node> avatarElementPrefab;
};

// The name's rename widget: its button brings the frame around the field in and itself out; when the field loses its
// focus the typed name is checked, and a refused one is put back to the last accepted with the reason.
class UIRenameButtonBase : public Component {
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

protected:
    explicit UIRenameButtonBase(const BoardMode& mode) : mode(mode) {}

private:
    void OnStart() override;
    void OnEnable() override;
    const std::string& ForbiddenNames();

    const BoardMode& mode;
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

class ProfilePopupBase : public zelto::BasePopup {
public:
    void SetParams() {}
    void CheckNotification();
    // Keeps the name and avatar, sends them to the boards and, the first time, pays the bonus and sends the score.
    void ConfirmHandler();
    // The close button: before the first confirmation it leads home.
    void HidePopup();
    void Describe(Fields& f) override;

protected:
    explicit ProfilePopupBase(const BoardMode& mode) : mode(mode) {}
    // The popup is no longer the shown one.
    virtual void Forget() = 0;

private:
    Task<> Confirm();
    void OnStart() override;
    void OnShow() override;

    const BoardMode& mode;
    Ref<Button> continueButton;
    Ref<Button> backButton;
    Ref<Node> notificationNode;
    Ref<TextField> nameInput;
    Ref<AvatarHandlerBase> avatarHandler;
};

// A mode's static profile operations.
template <const BoardMode& Mode>
struct UserProfileHandlerOf {
    // The picture of the first avatar with that id, searching the configurations in order; empty when none has it.
    static Sprite GetPlayerAvatar(int avatarId) { return Profiles::GetPlayerAvatar(Mode, avatarId); }
    // The player's own.
    static Sprite GetPlayerAvatar() { return Profiles::GetPlayerAvatar(Mode); }
    // A configuration, then one of its avatars, each at random; none leaves the avatar as it is.
    static void RandomAvatar() { Profiles::RandomAvatar(Mode); }
    // Eight random digits.
    static std::string generateID() { return Profiles::GenerateId(); }
};

template <class Self, const BoardMode& Mode>
class ProfilePopupOf : public ProfilePopupBase {
public:
    ProfilePopupOf() : ProfilePopupBase(Mode) {}
    // Raised when an avatar is chosen or shown chosen and when a new name is accepted.
    static inline Event<> onProfileChanged;

    // Nothing while one is shown.
    static Ref<Self> Show() {
        if (!ins) ins = ShowWithParamsAndMethod<Self>("Profile", zelto::PopupShowMethod::NO_QUEUE);
        return ins;
    }
    static void Dismiss() {
        if (!ins) return;
        ins->Hide();
        ins = nullptr;
    }

private:
    void Forget() override {
        if (ins.Get() == this) ins = nullptr;
    }

    static inline Ref<Self> ins;
};

// A button that opens a popup.
template <class Popup>
class OpenButton : public Component {
public:
    void ButtonHandler() { Popup::Show(); }
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Action("ButtonHandler", &OpenButton::ButtonHandler);
    }
};

} // namespace tilematch::leaderboard

namespace Match3::Feature::FLeaderboard {

using UserProfileHandler = tilematch::leaderboard::UserProfileHandlerOf<tilematch::leaderboard::kTripleBoards>;
class UIAvatarElement : public tilematch::leaderboard::ForMode<tilematch::leaderboard::UIAvatarElementBase,
                                                               tilematch::leaderboard::kTripleBoards> {};
class AvatarHandler : public tilematch::leaderboard::ForMode<tilematch::leaderboard::AvatarHandlerBase,
                                                             tilematch::leaderboard::kTripleBoards> {};
class UIRenameButton : public tilematch::leaderboard::ForMode<tilematch::leaderboard::UIRenameButtonBase,
                                                              tilematch::leaderboard::kTripleBoards> {};
class ProfilePopup
    : public tilematch::leaderboard::ProfilePopupOf<ProfilePopup, tilematch::leaderboard::kTripleBoards> {};
// The home's profile button.
class UIProfileButton : public tilematch::leaderboard::OpenButton<ProfilePopup> {};

} // namespace Match3::Feature::FLeaderboard

namespace Ziriz2::Feature::FLeaderboard {

using UserProfileHandler = tilematch::leaderboard::UserProfileHandlerOf<tilematch::leaderboard::kPairBoards>;
class UIAvatarElement : public tilematch::leaderboard::ForMode<tilematch::leaderboard::UIAvatarElementBase,
                                                               tilematch::leaderboard::kPairBoards> {};
class AvatarHandler : public tilematch::leaderboard::ForMode<tilematch::leaderboard::AvatarHandlerBase,
                                                             tilematch::leaderboard::kPairBoards> {};
class UIRenameButton : public tilematch::leaderboard::ForMode<tilematch::leaderboard::UIRenameButtonBase,
                                                              tilematch::leaderboard::kPairBoards> {};
class ProfilePopup : public tilematch::leaderboard::ProfilePopupOf<ProfilePopup, tilematch::leaderboard::kPairBoards> {
};
// The pair home's profile button.
class UIProfileButton : public tilematch::leaderboard::OpenButton<ProfilePopup> {};

} // namespace Ziriz2::Feature::FLeaderboard
