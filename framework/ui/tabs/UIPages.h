// Tabs whose pages lie side by side: they follow a horizontal drag, and slide in when their tab is clicked.
#pragma once

#include "framework/ui/layout/ForwardParentDrag.h"
#include "framework/ui/tabs/UITab.h"

namespace zelto {

class UIPages : public UITab, public DragHandler {
public:
    // How many of the first pages can be reached.
    int VisiblePage() const { return visiblePage; }

    using UITab::FocusTab;
    void FocusTab(const Ref<UITabItem>& tabItem) override;
    void SetFocusTab(const Ref<UITabItem>& tabItem) override;
    void AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent) override;
    void UpdateListTab() override;
    void SetPageDragEnable(bool enable) override { dragEnabled = enable; }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void Describe(Fields& f) override;

    // With the new tab, as its slide begins and when it has ended.
    Event<const Ref<UITabItem>&> onPageWillChange;
    Event<const Ref<UITabItem>&> onPageChanged;

    bool dragEnabled = true;
    bool playAnimation = true;

protected:
    void OnStart() override;
    void SetVisiblePage(int pages);

private:
    Node& Page() const { return CurrTabContent()->GetNode(); }
    bool Slides() const { return playAnimation && CurrTabContent(); }
    bool IsReachable(int index) const { return index >= 0 && index < visiblePage; }
    float ToPageUnits(Vec2 screenPoint) const;
    void RestCurrentPage();
    // Shows that page right beside the current one, however far away it is.
    void PlaceNeighbour(int index);
    void MovePages(float fingerTravel);
    void SmoothChangePage(int step, Vec2 delta);
    void Slide(Vec2 delta, bool changesPage);
    void HideOtherPages();

    // The finger's travel that turns a page, as a share of its width.
    float dragThreshold = 0.2f;
    // The share of the finger's travel that the pages don't follow.
    float dragDamp = 0.5f;
    bool ignoreTimescale = true;

    ForwardParentDrag forwardParentDrag;
    std::vector<Ref<UITabContent>> visibleTabContents;
    int visiblePage = 0;
    float lastFingerX = 0;
    Vec2 rootPosition{0};
    bool smoothMoving = false;
    bool skipDrag = false;
};

} // namespace zelto
