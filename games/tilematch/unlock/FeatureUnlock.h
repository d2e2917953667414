// The home's feature buttons and their unlocks. A button stays hidden below its feature's unlock level. When the
// level-complete popup's notifier finds a button unlocked at exactly the level just reached, it queues it; back home,
// once the rating prompt has been shown, the queue pops each button into view one at a time and opens its feature.
// The queue and its flags live in memory only: after a restart an unlocked button simply shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

inline namespace engine {
class LayoutElement;
}
namespace zelto {
class BasePopup;
}

namespace tilematch::unlock {

class FeatureButton;

// What differs between the two modes.
struct UnlockMode {
    // The player-data scope that refreshes the buttons.
    std::string (*levelScope)();
    // The unlock level of a feature, by its number.
    int (*unlockLevel)(int feature);
    // True while the notifier must queue nothing.
    bool (*holdNotifier)();
    void (*setMask)(bool on);
};

// The mode's registry of feature buttons and its unlock queue; one per mode's home.
class FeatureUnlockManager : public Component {
public:
    // The queue has an entry and the rating prompt has been shown.
    bool IsFeatureUnlockAvailable() const;
    bool HaveNewFeatureUnlock() const { return !FeatureUnlockQueue.empty(); }
    bool HaveAnyFeatureIsOpen() const;
    // Pops the first queued button into view, unless a feature is open.
    void PlayUnlockFeatureAnimation();

    void Register(FeatureButton& button);
    // Queues every registered button whose unlock level is `level`; returns how many.
    int QueueUnlockedAt(int level);
    // A destroyed button leaves both lists.
    void Drop(const FeatureButton& button);
    bool Playing() const { return playing; }

    std::vector<Ref<FeatureButton>> uiBaseFeatureButtons;
    std::vector<Ref<FeatureButton>> FeatureUnlockQueue;

protected:
    explicit FeatureUnlockManager(const UnlockMode& mode) : mode(mode) {}
    void OnDestroy() override;
    const UnlockMode& mode;

private:
    void Finish(FeatureButton& button);
    bool playing = false;
};

class FeatureButton : public Component {
public:
    // Recomputes the unlock state and shows or hides the button.
    void UpdateUI();
    virtual void ButtonHandler() { isFeatureOpening = true; }
    // The feature's popup closed: the queue goes on.
    virtual void OnCloseFeature();
    // Pops the button in, opens its feature unless a popup is up, then calls `complete` either way.
    virtual void UnlockFeatureAnimation(std::function<void()> complete);

    Ref<Node> ButtonNode();
    int Feature() const { return featureUnlock; }

    Ref<LayoutElement> layoutElement;
    int levelUnlock = 0;
    bool isPlayAnimation = false;
    bool openFeatureAfterUnlock = true;
    bool isFeatureOpening = false;
    bool isUnlock = false;
    bool initialized = false;

    void Describe(Fields& f) override;

protected:
    FeatureButton(const UnlockMode& mode, int feature) : mode(mode), featureUnlock(feature) {}
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual FeatureUnlockManager* Manager() const = 0;
    // Opens a popup with its hide wired to OnCloseFeature.
    void Opened(zelto::BasePopup* popup);

    const UnlockMode& mode;
    int featureUnlock = 0;

private:
    void OnLevelChanged() { UpdateUI(); }
    Ref<Node> button;
};

// The level-complete popup's badge of a new unlock.
class FeatureUnlockNoti : public Component {
public:
    // Queues the buttons unlocked at the progress level now and shows the badge.
    void CheckFeatureUnlock();
    void CheckNoti();

    Ref<Node> notiNode;
    void Describe(Fields& f) override;

protected:
    explicit FeatureUnlockNoti(const UnlockMode& mode) : mode(mode) {}
    void OnEnable() override;
    virtual FeatureUnlockManager* Manager() const = 0;
    const UnlockMode& mode;
};

// Each mode's classes, under its own names; `ModeOf` is the mode's table.
using ModeOfFn = const UnlockMode& (*)();

template <class Self, ModeOfFn ModeOf>
class ManagerOf : public FeatureUnlockManager {
public:
    static Self* Ins() { return instance.Get(); }

protected:
    ManagerOf() : FeatureUnlockManager(ModeOf()) {}

private:
    void OnCreate() override {
        if (!instance) instance = static_cast<Self*>(this);
    }
    void OnDestroy() override {
        FeatureUnlockManager::OnDestroy();
        if (instance.Get() == this) instance = nullptr;
    }
    static inline Ref<Self> instance;
};

template <class M, ModeOfFn ModeOf>
class ButtonOf : public FeatureButton {
public:
    explicit ButtonOf(int feature = 0) : FeatureButton(ModeOf(), feature) {}

protected:
    FeatureUnlockManager* Manager() const override { return M::Ins(); }
};

template <class M, ModeOfFn ModeOf>
class NotiOf : public FeatureUnlockNoti {
protected:
    NotiOf() : FeatureUnlockNoti(ModeOf()) {}
    FeatureUnlockManager* Manager() const override { return M::Ins(); }
};

} // namespace tilematch::unlock

namespace Match3::Feature {

const tilematch::unlock::UnlockMode& UnlockModeOf();

class FeatureUnlockManager : public tilematch::unlock::ManagerOf<FeatureUnlockManager, UnlockModeOf> {};
class UIBaseFeatureButton : public tilematch::unlock::ButtonOf<FeatureUnlockManager, UnlockModeOf> {
public:
    using ButtonOf::ButtonOf;
};
class UIFeatureUnlockNoti : public tilematch::unlock::NotiOf<FeatureUnlockManager, UnlockModeOf> {};

} // namespace Match3::Feature

namespace Ziriz2::Feature {

const tilematch::unlock::UnlockMode& UnlockModeOf();

class FeatureUnlockManager : public tilematch::unlock::ManagerOf<FeatureUnlockManager, UnlockModeOf> {};
class UIBaseFeatureButton : public tilematch::unlock::ButtonOf<FeatureUnlockManager, UnlockModeOf> {
public:
    using ButtonOf::ButtonOf;
};
class UIFeatureUnlockNoti : public tilematch::unlock::NotiOf<FeatureUnlockManager, UnlockModeOf> {};

} // namespace Ziriz2::Feature
