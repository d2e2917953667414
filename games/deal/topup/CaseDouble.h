// The bonus as a case of its own, on the shelf beside the closed ones.
#pragma once

#include "games/deal/topup/CaseDoubleTrigger.h"

inline namespace engine {
class Image;
}

class CaseDouble : public CaseDoubleTrigger {
public:
    bool TryHandleClick(const Component& collider) override;
    void PlayHide() override;
    void PlayShow() override;
    void PlayDestroy() override;

    void Describe(Fields& f) override;

private:
    void OnCreate() override { instance = this; }
    std::string IconVariant() const override { return "grid"; }
    void ApplyAvailability(Color tint) override;
    void OnResolved() override { PlayDestroy(); }

    Ref<Image> caseRenderer;
};
