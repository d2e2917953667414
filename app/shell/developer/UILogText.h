// The log, inside the app: a panel with a filter, a font size, and buttons to copy and clear.
#pragma once

#include <deque>
#include <vector>

#include "app/shell/developer/UILogTextElement.h"
#include "framework/ui/lists/UIListContainer.h"

inline namespace engine {
class TextField;
} // namespace engine

class UILogText : public Component {
public:
    // Shown with the next frame, so that a line logged while the rows are built doesn't disturb them.
    void ShowLogText(LogLevel type, const std::string& log);
    void ClearLogText();
    void OnCopyLogClick();

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnToggleClick() { container->SetActive(!container->IsActiveSelf()); }
    void OnFilterChanged(const std::string& text);
    void OnFontSizeChanged(const std::string& text);
    std::vector<LogTextElement> VisibleLogs() const;

    Ref<Node> container;
    Ref<TextField> filterInput;
    Ref<TextField> fontSizeInput;
    Ref<Node> logTextContainer;
    bool textLogEnabled = false;
    bool registerAppLogs = false;
    int maxLogCount = 1000;
    int maxVisibleLogCount = 200;
    std::string startFilter = "pocket";
    int defaultFontSize = 25;

    // Oldest first.
    std::deque<LogTextElement> allLogs;
    std::string currentFilter;
    std::string currentSizeInput;
    bool rowsAreStale = true;
    zelto::UIListContainer<LogTextElement, UILogTextElement> rows;
};
