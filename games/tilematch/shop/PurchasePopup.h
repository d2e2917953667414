// "Purchase": the result of a purchase or a restore. Closing a good purchase lets its rewards fly to their counters.
#pragma once

#include <string>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace Match3 {

class PurchasePopup : public zelto::BasePopup {
public:
    static Ref<PurchasePopup> Show(std::string title, std::string mess, bool success, bool showCollectAnim);
    static Ref<PurchasePopup> Ins() { return ins; }

    void SetParams(std::string title, std::string mess, bool success, bool showCollectAnim);
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

    Ref<Label> titleText;
    Ref<Label> messText;
    Ref<Node> xIcon;
    Ref<Button> okButton;

    std::string titleString;
    std::string messString;
    bool success = false;
    bool showCollectAnim = false;
    static inline Ref<PurchasePopup> ins;
};

} // namespace Match3
