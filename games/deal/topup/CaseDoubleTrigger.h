// The bonus that multiplies every value of a game for a rewarded ad. Its two forms decide how it looks.
#pragma once

#include <string>

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"

class CaseDoubleTrigger : public Component {
public:
    // The form that is on offer, if any.
    static Ref<CaseDoubleTrigger> Ins() { return instance; }
    // These do nothing while none is.
    static void HideOffered();
    static void ShowOffered();

    // True when the tap on the board was the bonus's.
    virtual bool TryHandleClick(const Component& collider) { return false; }
    virtual void PlayHide() = 0;
    virtual void PlayShow() = 0;
    virtual void PlayDestroy() = 0;

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // For analytics.
    virtual std::string IconVariant() const = 0;
    // The tint says whether an ad is ready.
    virtual void ApplyAvailability(Color tint) = 0;
    virtual void OnResolved() = 0;

    bool StartReward();
    void UpdateAvailabilityAds();
    void StopOffering();

    static inline Ref<CaseDoubleTrigger> instance;

    bool isResolved = false;
    bool isClickable = false;
    // It comes back by itself once the board is still.
    bool hiddenByCall = false;

private:
    void OnAdsCompleted(bool completed);

    std::string adsPlacementName = "case_double";
    Color availableColor = Color::White();
    Color unavailableColor = Color::Grey();
};
