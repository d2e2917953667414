// The mode's small popups: the in-level menus (one popup name, a component for each variant), the main screen's menu
// of the water streak, the level-play popup, the toast that hides itself after two seconds, and the item unlocked.
#pragma once

#include <string>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
class TweenAnimation;
} // namespace engine

namespace CoreKavo {

class AdsNativeHandler;
class UIPlayGameButton;

inline constexpr const char* MenuIngamePopupName = "WS_MenuIngamePopup";

class MenuIngamePopup : public zelto::BasePopup {
public:
    static Ref<MenuIngamePopup> Show();
    void Describe(Fields& f) override;
    void OnReplay();
    void OnHome();

private:
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    static inline Ref<MenuIngamePopup> instance;
    Ref<AdsNativeHandler> nativeAds;
};

class MenuIngameWSPopup : public zelto::BasePopup {
public:
    static Ref<MenuIngameWSPopup> Show();
    void Describe(Fields& f) override;
    void OnReplay();
    void OnHome();

private:
    void OnHide() override;
    static inline Ref<MenuIngameWSPopup> instance;
};

class MenuMainWSPopup : public zelto::BasePopup {
public:
    static Ref<MenuMainWSPopup> Show();
    void Describe(Fields& f) override;
    void CloseWaterSort();

private:
    void OnHide() override;
    static inline Ref<MenuMainWSPopup> instance;
};

class LevelPlayPopup : public zelto::BasePopup {
public:
    static Ref<LevelPlayPopup> Show();
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    static inline Ref<LevelPlayPopup> instance;
    Ref<AdsNativeHandler> nativeAds;
    // Its play starts the free ladder; the popup closes with it while shown.
    Ref<UIPlayGameButton> btnPlay;
};

class ToastPopup : public zelto::BasePopup {
public:
    static constexpr float ShowSeconds = 2;
    // A toast already open takes the new message.
    static Ref<ToastPopup> Show(const std::string& message);
    void Describe(Fields& f) override;

private:
    void OnShowDone() override;
    void OnHide() override;
    void UpdateUI();

    static inline Ref<ToastPopup> instance;
    Ref<Label> _tmpDescription;
    std::string _message;
};

class UnlockItemPopup : public zelto::BasePopup {
public:
    // The item is marked unlocked at once, before the popup shows.
    static Ref<UnlockItemPopup> Show(int itemId);
    void Describe(Fields& f) override;

protected:
    void OnShow() override;
    void OnShowDone() override;

private:
    void UpdateUI();

    int itemId = -1;
    Ref<Label> txtTitle;
    Ref<Label> txtSubtitle;
    Ref<Label> txtDescription;
    Ref<Node> parentItem;
    // The item's entrance: at its start while the popup shows, played once it has shown.
    Ref<TweenAnimation> anim;
};

} // namespace CoreKavo
