// The settings' account buttons: one per sign-in provider, showing whether the account is linked with it and, while
// it is not, hiding the popups to start linking; and the button that copies the player id.
#pragma once

#include <string>

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"
#include "games/watersort/account/SocialLogin.h"
#include "games/watersort/widgets/GameButtons.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace CoreKavo {

class BaseLinkButton : public BaseGameButton {
public:
    void Describe(Fields& f) override;

    bool IsLinked() const { return isLinked; }
    virtual AuthType authType() const = 0;
    void OnButtonClicked() override;

protected:
    virtual void ChangeNameObject() = 0;
    virtual bool GetLinkedState() const = 0;
    void CheckAccount() { UpdateButtonLinked(); }
    void UpdateButtonLinked();
    virtual bool EnableInPlatform() const { return true; }

private:
    void OnCreate() override;

    bool disableButton = false;
    Ref<Label> txtLabel;
    std::string textUnlink = "Login";
    std::string textLinked = "Successfully linked";
    Ref<Image> imgBackground;
    Ref<Node> objLogged;
    Color colorBgUnlink = Color::White();
    Color colorBgLinked{0, 1, 0, 1};
    bool isLinked = false;
};

class ButtonLinkPlayGames : public BaseLinkButton {
public:
    AuthType authType() const override { return AuthType::PlayGames; }

protected:
    void ChangeNameObject() override;
    bool GetLinkedState() const override;
};

class ButtonLinkGameCenter : public BaseLinkButton {
public:
    AuthType authType() const override { return AuthType::GameCenter; }

protected:
    void ChangeNameObject() override;
    bool GetLinkedState() const override;
    bool EnableInPlatform() const override { return false; }
};

class ButtonCopyID : public Component {
public:
    void Describe(Fields& f) override;
    void OnCopy();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> uiButton;
};

} // namespace CoreKavo
