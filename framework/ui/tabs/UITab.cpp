/*
 * Keeps one tab selected and its page shown. A click passes from UITabItem::onClick through
 * OnTabClicked to the virtual FocusTab; SetFocusTab then swaps the pages, Select moves the
 * selection, and OnUpdate carries the cursor over scrollDuration. Clicks arrive only from wired
 * tabs: OnCreate and UpdateListTab wire the whole list, and AddTab its own tab.
 */
#include "framework/ui/tabs/UITab.h"

#include <stdexcept>

#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"

namespace zelto {

REGISTER_CLASS(UITab);

void UITab::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("defaultIndex", defaultIndex);
    f.Optional("labelContainer", labelContainer);
    f.Optional("contentContainer", contentContainer);
    f.Optional("cursor", cursor);
    f.Optional("scrollDuration", scrollDuration);
}

const std::vector<Ref<UITabItem>>& UITab::TabItems() {
    if (!labelContainer) labelContainer = GetNode().FindChild("Labels");
    // An empty list is sought again at each call, so tabs that come later are still found.
    if (tabItems.empty() && labelContainer) tabItems = labelContainer->GetAllInChildren<UITabItem>();
    return tabItems;
}

Ref<UITabItem> UITab::TabItem(std::string_view name) {
    return ListExt::Find(TabItems(), [&](const Ref<UITabItem>& tab) { return tab->Name() == name; });
}

int UITab::IndexOf(const Ref<UITabItem>& tabItem) {
    return ListExt::IndexOf(TabItems(), tabItem);
}

void UITab::OnCreate() {
    if (!contentContainer) contentContainer = GetNode().FindChild("Contents");
    WireAll();
}

void UITab::OnStart() {
    if (!currTabContent && TabCount() > 0) SetFocusTab(TabItem(defaultIndex));
}

void UITab::UpdateListTab() {
    tabItems.clear();
    WireAll();
    if (currTabItem) currTabIndex = std::max(0, IndexOf(currTabItem));
}

void UITab::WireAll() {
    // Loops over a copy, since selecting and hiding run handlers that may change tabItems.
    for (const Ref<UITabItem>& tab : std::vector(TabItems())) Wire(*tab);
}

void UITab::Wire(UITabItem& tabItem) {
    // Removed first so that wiring a tab twice doesn't make one click count twice.
    tabItem.onClick.Remove(this, &UITab::OnTabClicked);
    tabItem.onClick.Add(this, &UITab::OnTabClicked);
    tabItem.SetSelected(tabItem.tabContent && tabItem.tabContent == currTabContent);
    if (tabItem.tabContent && !tabItem.Selected()) tabItem.tabContent->Show(false);
}

void UITab::AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent) {
    tabItem->tabContent = tabContent;
    Wire(*tabItem);
    // TabItems may have just found this tab under the label container, so it is added only when
    // missing.
    if (IndexOf(tabItem) < 0) tabItems.push_back(tabItem);
}

void UITab::FocusTab(int index) {
    if (index >= 0 && index < TabCount()) FocusTab(TabItem(index));
}

void UITab::SetFocusTab(const Ref<UITabItem>& tabItem) {
    if (!tabItem) throw std::invalid_argument("TabItem is null");
    if (tabItem == currTabItem) return;

    // Hidden before Select replaces currTabContent; a page shared by both tabs is shown again
    // below.
    if (currTabContent) currTabContent->Show(false);
    Select(tabItem);
    if (currTabContent) currTabContent->Show(true);
    onTabSelected(tabItem);
    PlayCursorAnim(tabItem);
}

void UITab::Select(const Ref<UITabItem>& tabItem) {
    if (currTabItem) currTabItem->SetSelected(false);
    currTabItem = tabItem;
    currTabIndex = IndexOf(tabItem);
    tabItem->SetSelected(true);
    currTabContent = tabItem->tabContent;
}

void UITab::PlayCursorAnim(const NodeRef& target) {
    if (!cursor) return;
    cursorSize = cursor->Size();
    cursorPosition = cursor->Position();
    cursorTarget = target;
    cursorAnimDt = 0;
}

void UITab::OnUpdate() {
    if (!cursor || !cursorTarget) return;
    cursorAnimDt += Time::Delta();
    // 0.2 seconds into a slide of 0.5 gives 0.4. A duration of 0 goes straight to 1 without
    // dividing, and at 1 the cursor keeps following its target.
    const float share = cursorAnimDt < scrollDuration ? cursorAnimDt / scrollDuration : 1;
    cursor->SetSize(glm::mix(cursorSize, cursorTarget->Size(), share));
    cursor->SetPosition(glm::mix(cursorPosition, cursorTarget->Position(), share));
}

} // namespace zelto
