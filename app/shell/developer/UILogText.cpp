/*
 * Keeps incoming log lines in a bounded queue and builds rows from it while the panel is open. New
 * lines, clearing, and changes of filter or font size only mark the rows stale, so several changes
 * before an update cost one rebuild. The rows and the copy button both read VisibleLogs, so they
 * go by the same filter and limit.
 */
#include "app/shell/developer/UILogText.h"

#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "engine/input/Clipboard.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"

REGISTER_CLASS(UILogText);

void UILogText::ShowLogText(LogLevel type, const std::string& log) {
    if (log.empty()) return;
    allLogs.push_back({log, type, Calendar::Now().Format("HH:mm:ss")});
    if (Count(allLogs) > maxLogCount) allLogs.pop_front();
    rowsAreStale = true;
}

void UILogText::ClearLogText() {
    allLogs.clear();
    rowsAreStale = true;
}

void UILogText::OnCopyLogClick() {
    std::string text;
    for (const LogTextElement& entry : VisibleLogs()) text += fmt::format("[{}] {}\n", entry.timeString, entry.message);
    Clipboard::SetText(text);
}

void UILogText::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("container", container);
    f.Optional("filterInput", filterInput);
    f.Optional("fontSizeInput", fontSizeInput);
    f.Required("logTextContainer", logTextContainer);
    f.Optional("textLogEnabled", textLogEnabled);
    f.Optional("registerAppLogs", registerAppLogs);
    f.Optional("maxLogCount", maxLogCount);
    f.Optional("maxVisibleLogCount", maxVisibleLogCount);
    f.Optional("startFilter", startFilter);
    f.Optional("defaultFontSize", defaultFontSize);
    f.Action("OnToggleClick", &UILogText::OnToggleClick);
    f.Action("OnCopyLogClick", &UILogText::OnCopyLogClick);
    f.Action("ClearLogText", &UILogText::ClearLogText);
}

void UILogText::OnStart() {
    // When disabled, the node goes before anything is attached to the log.
    if (!textLogEnabled) return GetNode().Destroy();
    if (filterInput) {
        // The listener is added before the text is set, so the start filter can arrive by the same
        // path as typed text. The font size below follows the same order.
        filterInput->onValueChanged.Add(this, &UILogText::OnFilterChanged);
        filterInput->SetText(startFilter);
    }
    if (fontSizeInput) {
        fontSizeInput->onValueChanged.Add(this, &UILogText::OnFontSizeChanged);
        fontSizeInput->SetText(std::to_string(defaultFontSize));
    }
    container->SetActive(false);
    if (registerAppLogs) Log::OnLine().Add(this, &UILogText::ShowLogText);
}

void UILogText::OnUpdate() {
    // The order counts. A closed panel stops at the first test and stays stale, so it is rebuilt
    // once opened. The flag is cleared before the rows are built, so a line logged meanwhile sets
    // it again for the next update.
    if (!container->IsActiveSelf() || !std::exchange(rowsAreStale, false)) return;
    rows.SetList(logTextContainer, VisibleLogs());
    // Text that is no whole number falls back to the default size.
    const auto fontSize = static_cast<float>(ParseInt(currentSizeInput).value_or(defaultFontSize));
    for (const Ref<UILogTextElement>& row : rows.UIList()) row->logText->SetFontSize(fontSize);
}

void UILogText::OnFilterChanged(const std::string& text) {
    // Lowered here once, and each message is lowered when compared, so case doesn't matter.
    currentFilter = ToLower(text);
    rowsAreStale = true;
}

void UILogText::OnFontSizeChanged(const std::string& text) {
    currentSizeInput = text;
    rowsAreStale = true;
}

std::vector<LogTextElement> UILogText::VisibleLogs() const {
    std::vector<LogTextElement> visible;
    for (const LogTextElement& entry : allLogs) {
        if (Contains(ToLower(entry.message), currentFilter)) visible.push_back(entry);
    }
    // Cut from the front after filtering, so the newest matches stay: of 250 matches with a limit
    // of 200, the first 50 go.
    if (Count(visible) > maxVisibleLogCount) visible.erase(visible.begin(), visible.end() - maxVisibleLogCount);
    return visible;
}
