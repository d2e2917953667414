// The pair mode's log console, a debugging aid: it keeps the latest log lines of any thread, and shows them in a
// panel with a text filter, a font size, a clear and a copy button. It exists only with its own switch and the app's
// debug-log switch on.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "app/shell/developer/UILogTextElement.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "framework/ui/lists/UIListContainer.h"

inline namespace engine {
class TextField;
} // namespace engine

namespace Ziriz2 {

// One captured line and its row, as the app's own log console has them.
using ::LogTextElement;
using ::UILogTextElement;
// The lines to show: those whose message holds `filter` in any letter case (all for an empty filter), the newest
// `maxVisible` of them.
std::vector<LogTextElement> VisibleLogs(const std::deque<LogTextElement>& lines, const std::string& filter,
                                        int maxVisible);

class UILogText : public Component {
public:
    void Describe(Fields& f) override;

    void ShowLogText(LogTextElement logData);
    void ShowLogText(const std::string& log, LogLevel type);
    // The engine's lines, every thread's on the main thread.
    void HandleLog(LogLevel type, const std::string& logString);
    void AddPendingLog(const std::string& log, LogLevel type);
    void OnToggleClick();
    void ClearLogText();
    void OnCopyLogClick();
    void OnFilterChanged(const std::string& text);
    void OnFontSizeChanged(const std::string& text);
    std::vector<LogTextElement> GetVisibleLogs() const;
    const std::deque<LogTextElement>& AllLogs() const { return allLogs; }

    Ref<Node> toggleButton;
    Ref<Node> clearButton;
    Ref<Node> copyButton;
    Ref<Node> container;
    // The rows, one a line, under a list whose first row is the template.
    Ref<Node> logTextContainer;
    Ref<TextField> filterInput;
    Ref<TextField> fontSizeInput;
    bool textLogEnabled = true;
    bool registerAppLogs = true;
    int maxLogCount = 1000;
    int maxVisibleLogCount = 200;
    std::string startFilter = "pocket";
    int defaultFontSize = 25;
    std::string lastVisibleLogMessage;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void UpdateUILogs();

    std::deque<LogTextElement> allLogs;
    std::mutex pendingLock;
    std::vector<LogTextElement> pendingLogs;
    std::string currentFilter;
    std::string currentSizeInput;
    bool listening = false;
    zelto::UIListContainer<LogTextElement, UILogTextElement> uiLogTextContainer;
};

} // namespace Ziriz2
