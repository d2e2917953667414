// "Purchase": the result of a purchase or a restore. Closing a good purchase wakes the shop widgets that wait on it and
// lets its rewards fly to their counters. Each mode has its own popup of that name, looked up by its class.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine
namespace zelto {
struct IAPPackageId;
}

namespace tilematch::shop {

// What a mode keeps of its purchases for the app's run.
struct PurchaseState {
    // The product of the last completed purchase; empty from a purchase's start, and after a failure.
    std::string iapIdIsBuying;
    // Why the last purchase failed, for the listeners of its notice: a cancel is no fault to tell of.
    zelto::PurchaseFailureReason failure = zelto::PurchaseFailureReason::Unknown;
    // Raised when a good purchase's result popup closes; shop widgets listen while enabled.
    Event<> onPurchaseSuccess;
    // The mode's live purchase handler.
    Ref<Component> relay;
};

// The mode's broker, as its purchase notices go through it.
struct PurchaseNotices {
    void (*notify)(const std::string& scope);
    void (*subscribe)(const std::string& scope, Component* owner, std::function<void()> handler);
    void (*unsubscribe)(const std::string& scope, Component* owner);
};

// Follows some of the mode's purchase notices while it is enabled.
class PurchaseNoticeListener : public Component {
protected:
    using Handler = void (PurchaseNoticeListener::*)();
    using Follow = std::pair<const char*, Handler>;

    // A handler of the class that follows.
    template <class Self>
    static Handler Notice(void (Self::*handler)()) {
        return static_cast<Handler>(handler);
    }

    PurchaseNoticeListener(const PurchaseNotices& notices, std::vector<Follow> follows)
        : notices(notices), follows(std::move(follows)) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    const PurchaseNotices& notices;
    std::vector<Follow> follows;
};

// Tells the mode of every purchase and restore, as notices on its broker ("OnPurchaseBegin", "OnPurchaseCompleted",
// "OnPurchaseFailed" and the three "OnRestorePurchase..."), and keeps the product last bought. It stands on the mode's
// root, so the mode's listeners hear what happens while their screen is up.
class PurchaseRelay : public zelto::BaseIAPPurchaseHandler {
public:
    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseFailed() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;

protected:
    PurchaseRelay(PurchaseState& state, const PurchaseNotices& notices) : state(state), notices(notices) {}
    void OnCreate() override;
    void OnDestroy() override;

private:
    PurchaseState& state;
    const PurchaseNotices& notices;
};

class PurchasePopupBase : public zelto::BasePopup {
public:
    void SetParams(std::string title, std::string mess, bool success, bool showCollectAnim);
    void Describe(Fields& f) override;

protected:
    explicit PurchasePopupBase(PurchaseState& state) : state(state) {}

    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    // The mode's own mark of a failure.
    virtual void ShowOutcome(bool isSuccess) = 0;

private:
    PurchaseState& state;
    Ref<Label> titleText;
    Ref<Label> messText;
    Ref<Button> okButton;

    std::string titleString;
    std::string messString;
    bool success = false;
    bool showCollectAnim = false;
};

// The popup of one mode: `Self` is its class, `Handler` holds the mode's purchase state.
template <class Self, class Handler>
class PurchasePopupOf : public PurchasePopupBase {
public:
    PurchasePopupOf() : PurchasePopupBase(Handler::state) {}

    static Ref<Self> Show(std::string title, std::string mess, bool success, bool showCollectAnim) {
        return ShowWithParamsAndMethod<Self>("Purchase", zelto::PopupShowMethod::NO_QUEUE, std::move(title),
                                             std::move(mess), success, showCollectAnim);
    }
    static Ref<Self> Ins() { return ins; }
    // Hides the open result, if any.
    static void Dismiss() {
        if (ins) ins->Hide();
    }

protected:
    void OnShow() override {
        ins = static_cast<Self*>(this);
        PurchasePopupBase::OnShow();
    }
    void OnHide() override {
        PurchasePopupBase::OnHide();
        if (ins.Get() == this) ins = nullptr;
    }

private:
    static inline Ref<Self> ins;
};

} // namespace tilematch::shop

namespace Match3 {

// The triple's broker for its purchase notices.
const tilematch::shop::PurchaseNotices& PurchaseNoticesOf();

class PurchaseHandler : public tilematch::shop::PurchaseRelay {
public:
    PurchaseHandler();

    static inline tilematch::shop::PurchaseState state;
    // The store product of a package; empty for none.
    static std::string GetProductId(const zelto::IAPPackageId& packageId);
};

class PurchasePopup : public tilematch::shop::PurchasePopupOf<PurchasePopup, PurchaseHandler> {
public:
    void Describe(Fields& f) override;

private:
    void ShowOutcome(bool isSuccess) override;

    Ref<Node> xIcon;
};

} // namespace Match3

namespace Ziriz2 {

// The pair's broker for its purchase notices.
const tilematch::shop::PurchaseNotices& PurchaseNoticesOf();

class PurchaseHandler : public tilematch::shop::PurchaseRelay {
public:
    PurchaseHandler();

    static inline tilematch::shop::PurchaseState state;
};

class PurchasePopup : public tilematch::shop::PurchasePopupOf<PurchasePopup, PurchaseHandler> {
public:
    void Describe(Fields& f) override;

private:
    void ShowOutcome(bool isSuccess) override;

    Ref<Image> titleLabel;
    Ref<Node> failGroup;
    Sprite successLabel;
    Sprite failedLabel;
};

} // namespace Ziriz2
