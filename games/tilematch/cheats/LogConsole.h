// The pair mode's log console, a debugging aid: it keeps the latest log lines of any thread, and shows them in a
// panel with a text filter, a font size, a clear and a copy button. It exists only with its own switch and the app's
// debug-log switch on.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
class TextField;
} // namespace engine

namespace Ziriz2 {

struct LogTextElement {
    std::string message;
    LogLevel type = LogLevel::Info;
    // "HH:mm:ss", local time of capture.
    std::string timeString;
};

// The line as the console shows it: the time, and the message coloured by its level.
std::string LogLineText(const LogTextElement& line);
// The lines to show: those whose message holds `filter` in any letter case (all for an empty filter), the newest
// `maxVisible` of them.
std::vector<LogTextElement> VisibleLogs(const std::deque<LogTextElement>& lines, const std::string& filter,
                                        int maxVisible);

class UILogText : public Component {
public:
    void Describe(Fields& f) override;

    void ShowLogText(LogTextElement logData);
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
    Ref<Label> logText;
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
};

} // namespace Ziriz2
