/*
 * Moves a tab bar's pages sideways, by finger or by tween. A click goes through FocusTab and a
 * released drag through OnEndDrag; when the page changes, both place the neighbour beside the
 * current page and meet in SmoothChangePage, which starts the slide and moves the selection at
 * once. visibleTabContents lists the pages that move together, and HideOtherPages empties it when
 * the slide ends. While smoothMoving is set, FocusTab and drags do nothing.
 */
#include "framework/ui/tabs/UIPages.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"

namespace zelto {

REGISTER_CLASS(UIPages);

void UIPages::Describe(Fields& f) {
    UITab::Describe(f);
    f.Optional("dragThreshold", dragThreshold);
    f.Optional("dragDamp", dragDamp);
    f.Optional("dragEnabled", dragEnabled);
    f.Optional("playAnimation", playAnimation);
    f.Optional("ignoreTimescale", ignoreTimescale);
}

void UIPages::OnStart() {
    UITab::OnStart();
    RestCurrentPage();
    SetVisiblePage(TabCount());
}

void UIPages::AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent) {
    UITab::AddTab(tabItem, tabContent);
    SetVisiblePage(TabCount());
}

void UIPages::UpdateListTab() {
    UITab::UpdateListTab();
    RestCurrentPage();
}

void UIPages::SetVisiblePage(int pages) {
    visiblePage = std::clamp(pages, 0, TabCount());
}

void UIPages::RestCurrentPage() {
    forwardParentDrag = ForwardParentDrag(GetNode());
    if (!CurrTabContent()) return;
    Page().SetAnchoredPosition(Vec2(0));
    CurrTabContent()->Show(true);
    PlayCursorAnim(CurrTabItem());
}

void UIPages::SetFocusTab(const Ref<UITabItem>& tabItem) {
    if (!Slides()) {
        UITab::SetFocusTab(tabItem);
        // An earlier swipe may have left it off to one side.
        if (CurrTabContent() && !smoothMoving) Page().SetAnchoredPosition(Vec2(0));
    } else if (tabItem) {
        // Only the selection moves here: both pages stay shown for the slide, and HideOtherPages
        // hides the old one at its end.
        Select(tabItem);
        onTabSelected(tabItem);
    }
}

void UIPages::FocusTab(const Ref<UITabItem>& tabItem) {
    if (smoothMoving || (tabItem && tabItem == CurrTabItem())) return;
    if (!Slides()) {
        SetFocusTab(tabItem);
        onPageChanged(tabItem);
        return;
    }
    const int index = IndexOf(tabItem);
    if (!IsReachable(index)) return;

    if (!ListExt::Contains(visibleTabContents, CurrTabContent())) visibleTabContents.push_back(CurrTabContent());
    PlaceNeighbour(index);
    const int step = index - CurrTabIndex();
    // From tab 0 to tab 3 with pages 800 wide, page 3 waits at 800 and both move by -800, so pages
    // 1 and 2 are never passed.
    SmoothChangePage(step, {step > 0 ? -Page().Size().x : Page().Size().x, 0});
}

void UIPages::PlaceNeighbour(int index) {
    const Ref<UITabContent> neighbour = IsReachable(index) ? TabItem(index)->tabContent : nullptr;
    if (!neighbour || ListExt::Contains(visibleTabContents, neighbour)) return;
    const float side = index < CurrTabIndex() ? -1 : 1;
    neighbour->GetNode().SetAnchoredPosition(Page().AnchoredPosition() + Vec2(side * Page().Size().x, 0));
    neighbour->Show(true);
    visibleTabContents.push_back(neighbour);
}

void UIPages::SmoothChangePage(int step, Vec2 delta) {
    // Slide comes first because it sets smoothMoving, which keeps SetFocusTab from snapping the
    // page to zero when playAnimation is off.
    Slide(delta, true);
    const Ref<UITabItem> tabItem = TabItem(CurrTabIndex() + step);
    SetFocusTab(tabItem);
    onPageWillChange(tabItem);
    PlayCursorAnim(tabItem);
}

void UIPages::Slide(Vec2 delta, bool changesPage) {
    smoothMoving = true;
    // Spared by a game's KillAll, which would leave the pages half way and deaf.
    const Tween slide = Tween::Sequence(this).EnginesOwn().Unscaled(ignoreTimescale);
    for (const Ref<UITabContent>& page : visibleTabContents) {
        slide.Insert(0, Tween::AnchorMove(page, page->GetNode().AnchoredPosition() + delta, scrollDuration));
    }
    slide.OnComplete(this, [this, changesPage] {
        // The list is emptied and smoothMoving cleared before the event, so a listener can call
        // FocusTab again at once.
        HideOtherPages();
        smoothMoving = false;
        if (changesPage) onPageChanged(CurrTabItem());
    });
}

void UIPages::HideOtherPages() {
    for (const Ref<UITabContent>& page : std::exchange(visibleTabContents, {})) {
        if (page) page->Show(page == CurrTabContent());
    }
}

float UIPages::ToPageUnits(Vec2 screenPoint) const {
    // Measured in the parent's space, which doesn't move along with the page under the finger.
    return Canvas::ScreenToLocal(*Page().Parent(), screenPoint).x;
}

void UIPages::OnInitializePotentialDrag(PointerEvent& event) {
    forwardParentDrag.OnInitializePotentialDrag(event);
}

void UIPages::OnBeginDrag(PointerEvent& event) {
    forwardParentDrag.OnBeginDrag(event);
    // A slide under way still needs its list of pages.
    skipDrag = smoothMoving || !dragEnabled || !CurrTabContent();
    if (skipDrag || forwardParentDrag.RouteToParent()) return;

    rootPosition = Page().AnchoredPosition();
    visibleTabContents = {CurrTabContent()};
    // Starts at the press, so the distance covered before the drag began counts in the first
    // OnDrag.
    lastFingerX = ToPageUnits(event.pressPosition);
}

void UIPages::OnDrag(PointerEvent& event) {
    if (forwardParentDrag.RouteToParent()) return forwardParentDrag.OnDrag(event);
    if (skipDrag || smoothMoving) return;

    const float fingerX = ToPageUnits(event.position);
    const float travel = fingerX - std::exchange(lastFingerX, fingerX);
    const float offset = Page().AnchoredPosition().x - rootPosition.x;
    // The offset test lets a page already pulled left come back to rest; only a pull further right
    // from there goes to the parent.
    const bool beforeFirst = travel > 0 && CurrTabIndex() == 0 && offset >= 0;
    const bool afterLast = travel < 0 && CurrTabIndex() == visiblePage - 1 && offset <= 0;
    if (beforeFirst || afterLast) {
        HideOtherPages();
        return forwardParentDrag.HandOver(event);
    }
    PlaceNeighbour(CurrTabIndex() + (travel >= 0 ? -1 : 1));
    MovePages(travel);
}

void UIPages::MovePages(float fingerTravel) {
    const float distance = std::abs(Page().AnchoredPosition().x - rootPosition.x);
    // With a damp of 0.5, a finger travel of -40 gives a step of -20; pages 12 to the right of
    // rest then move only -12. At rest the limit is skipped, or no drag could begin.
    float step = (1 - dragDamp) * fingerTravel;
    // On the way back the pages stop at their resting place, not beyond it.
    if (distance != 0) step = std::clamp(step, -distance, distance);
    for (const Ref<UITabContent>& page : visibleTabContents) {
        Node& node = page->GetNode();
        node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(step, 0));
    }
}

void UIPages::OnEndDrag(PointerEvent& event) {
    if (forwardParentDrag.RouteToParent()) return forwardParentDrag.OnEndDrag(event);
    if (skipDrag || smoothMoving) return;

    const float pageSize = Page().Size().x;
    const Vec2 offset = Page().AnchoredPosition() - rootPosition;
    const float travel = std::abs(ToPageUnits(event.position) - ToPageUnits(event.pressPosition));
    const int step = offset.x >= 0 ? -1 : 1;
    // The finger's undamped travel decides: at the default 0.2, a page 1000 wide turns from 200
    // on. Otherwise the pages slide back to rest.
    if (travel / pageSize < dragThreshold || !IsReachable(CurrTabIndex() + step)) return Slide(-offset, false);

    PlaceNeighbour(CurrTabIndex() + step);
    // Takes off what the drag has already covered: with width 1000 and offset -150, the pages
    // slide by -850 and the next one goes from 850 to 0.
    SmoothChangePage(step, Vec2(static_cast<float>(-step) * pageSize, 0) - offset);
}

} // namespace zelto
