// A tab bar: it shows one page at a time, and may slide a cursor to the selected button.
#pragma once

#include <string_view>
#include <vector>

#include "framework/ui/tabs/UITabItem.h"

namespace zelto {

class UITab : public Component {
public:
    // The active tabs under the label container, and those added since.
    const std::vector<Ref<UITabItem>>& TabItems();
    // Empty for an unknown name.
    Ref<UITabItem> TabItem(std::string_view name);
    Ref<UITabItem> TabItem(int index) { return TabItems().at(static_cast<size_t>(index)); }

    const Ref<UITabItem>& CurrTabItem() const { return currTabItem; }
    const Ref<UITabContent>& CurrTabContent() const { return currTabContent; }
    int CurrTabIndex() const { return currTabIndex; }

    // An index outside the list does nothing.
    void FocusTab(int index);
    void FocusTab(std::string_view name) { FocusTab(TabItem(name)); }
    // What a click on a tab does.
    virtual void FocusTab(const Ref<UITabItem>& tabItem) { SetFocusTab(tabItem); }
    // Throws for an empty tab.
    virtual void SetFocusTab(const Ref<UITabItem>& tabItem);
    virtual void AddTab(const Ref<UITabItem>& tabItem, const Ref<UITabContent>& tabContent);
    // Finds the tabs afresh.
    virtual void UpdateListTab();
    void PlayCursorAnim(const NodeRef& target);
    // Whether a drag across the pages turns them; tabs that don't slide ignore it.
    virtual void SetPageDragEnable(bool enable) {}

    void Describe(Fields& f) override;

    Event<const Ref<UITabItem>&> onTabSelected;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Moves the selection, and leaves the pages as they are.
    void Select(const Ref<UITabItem>& tabItem);
    int IndexOf(const Ref<UITabItem>& tabItem);
    int TabCount() { return static_cast<int>(TabItems().size()); }

    int defaultIndex = 0;
    // The children "Labels" and "Contents" unless given.
    Ref<Node> labelContainer;
    Ref<Node> contentContainer;
    Ref<Node> cursor;
    float scrollDuration = 0.5f;

private:
    void Wire(UITabItem& tabItem);
    void WireAll();
    void OnTabClicked(const Ref<UITabItem>& tabItem) { FocusTab(tabItem); }

    std::vector<Ref<UITabItem>> tabItems;
    Ref<UITabItem> currTabItem;
    Ref<UITabContent> currTabContent;
    int currTabIndex = 0;

    Ref<Node> cursorTarget;
    float cursorAnimDt = 0;
    // Where the cursor's slide began.
    Vec2 cursorSize{0};
    Vec3 cursorPosition{0};
};

} // namespace zelto
