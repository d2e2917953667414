// The base of a feature's button: it shows the lock, what is available, a countdown and a badge, and jumps on
// unlocking.
#pragma once

#include <vector>

#include "app/shell/unlocks/FeatureConfigs.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Label;
class LayoutElement;
} // namespace engine
namespace zelto {
class UICountDownTime;
}

// All of its parts but the button are optional.
class UIFeatureButton : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnUpdateUI();
    virtual void UpdateUnlockUI(bool unlocked);
    virtual void SetAvailabilityUI(bool available);
    virtual void SetVisibilityUI(bool active);
    virtual void SetTimeUI(bool active);
    virtual void SetTimeUI(float seconds);
    virtual void SetNotificationUI(bool active);
    virtual void OnEndCountdown() { OnUpdateUI(); }
    virtual void OnButtonClick();

    // A subclass sets it before this class is enabled. Without one the button removes itself.
    const BaseFeatureDetail* featureDetail = nullptr;
    bool isUnlocked = false;

private:
    void OnFeatureUpdate();

    Ref<Button> button;
    Ref<LayoutElement> layoutElement;
    Ref<Node> container;
    Ref<Node> availableNode;
    std::vector<Ref<Node>> notAvailableNodes;
    Ref<Node> timeNode;
    Ref<zelto::UICountDownTime> uiCountdownTime;
    Ref<Node> lockNode;
    Ref<Label> unlockRequireText;
    Ref<Node> notificationNode;

    std::string eventName = "home";
    std::string actionName = "click_feature";
    // Texts or terms.
    std::string unlockPrefix = "TXT_FEATURE_LEVEL";
    std::string unlockSuffix;

    float updateDuration = 0.8f;
    Vec3 appearScale{0.6f, 0.3f, 0.1f};
    Ease appearEase = Ease::OutQuad;
    int appearVibrato = 3;
};

// For one of FeatureConfigs' custom features.
class UICustomFeatureButton : public UIFeatureButton {
public:
    void Describe(Fields& f) override;

protected:
    void OnEnable() override;

private:
    CustomFeatureId customFeatureId;
};
