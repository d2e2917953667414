/*
 * Collects log lines, keeps the latest of them and shows the ones that pass a text filter. A line
 * comes in through HandleLog and waits in pendingLogs under a lock; OnUpdate takes the waiting
 * lines out and ShowLogText moves them into allLogs. The lock covers pendingLogs alone, so allLogs
 * and the rows belong to the main thread. A new line, a clear, a new filter or a new font size
 * each end in UpdateUILogs, which rebuilds the list from allLogs.
 */
#include "games/tilematch/cheats/LogConsole.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/time/Calendar.h"
#include "engine/input/Clipboard.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/tilematch/rules/CodeUtility.h"

namespace Ziriz2 {

REGISTER_CLASS(UILogText);

namespace {

std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for a negative char, which bytes beyond
    // ASCII can be.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The owner must be a UILogText, since the click casts it to one. A missing node or one without a
// Button is passed over, so a panel may leave buttons out.
void OnClick(const Ref<Node>& node, Component* owner, void (UILogText::*handler)()) {
    if (!node) return;
    if (const Ref<Button> button = node->Get<Button>()) {
        button->onClick.Add(owner, [owner, handler] { (static_cast<UILogText*>(owner)->*handler)(); });
    }
}

} // namespace

std::vector<LogTextElement> VisibleLogs(const std::deque<LogTextElement>& lines, const std::string& filter,
                                        int maxVisible) {
    std::vector<LogTextElement> shown;
    const std::string wanted = Lower(filter);
    for (const LogTextElement& line : lines) {
        if (wanted.empty() || (!line.message.empty() && Lower(line.message).find(wanted) != std::string::npos)) {
            shown.push_back(line);
        }
    }
    // A negative maximum becomes 0 before the cast; cast directly it would turn into a huge size
    // and keep everything.
    const size_t keep = static_cast<size_t>(std::max(0, maxVisible));
    // Matches stand oldest first, so the cut is at the front: with 5 matches and a maximum of 3,
    // the first 2 go and the newest 3 stay in order.
    if (shown.size() > keep) shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(keep));
    return shown;
}

void UILogText::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("toggleButton", toggleButton);
    f.Optional("clearButton", clearButton);
    f.Optional("copyButton", copyButton);
    f.Optional("container", container);
    f.Optional("logTextContainer", logTextContainer);
    f.Optional("filterInput", filterInput);
    f.Optional("fontSizeInput", fontSizeInput);
    f.Optional("textLogEnabled", textLogEnabled);
    f.Optional("registerAppLogs", registerAppLogs);
    f.Optional("maxLogCount", maxLogCount);
    f.Optional("maxVisibleLogCount", maxVisibleLogCount);
    f.Optional("startFilter", startFilter);
    f.Optional("defaultFontSize", defaultFontSize);
}

void UILogText::OnStart() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    // Leaves before anything is subscribed, so listening stays false and OnDestroy has nothing to
    // remove.
    if (!textLogEnabled || !config || !config->DebugLog()) return GetNode().Destroy();
    OnClick(toggleButton, this, &UILogText::OnToggleClick);
    OnClick(clearButton, this, &UILogText::ClearLogText);
    OnClick(copyButton, this, &UILogText::OnCopyLogClick);
    if (filterInput) {
        filterInput->onValueChanged.Add(this, [this](const std::string& text) { OnFilterChanged(text); });
        filterInput->SetText(startFilter);
        // The direct call puts the start filter in force whether or not SetText raises
        // onValueChanged. The font size below needs no such call, because an empty size text
        // already falls back to defaultFontSize.
        OnFilterChanged(startFilter);
    }
    if (fontSizeInput) {
        fontSizeInput->onValueChanged.Add(this, [this](const std::string& text) { OnFontSizeChanged(text); });
        fontSizeInput->SetText(std::to_string(defaultFontSize));
    }
    if (toggleButton) toggleButton->SetActive(true);
    if (container) container->SetActive(false);
    if (registerAppLogs) {
        // Lines of other threads reach this handler on the main thread, in the next frame, once each.
        Log::OnLine().Add(this, &UILogText::HandleLog);
        listening = true;
    }
}

void UILogText::OnDestroy() {
    if (listening) Log::OnLine().Remove(this);
}

void UILogText::HandleLog(LogLevel type, const std::string& logString) {
    AddPendingLog(logString, type);
}

void UILogText::AddPendingLog(const std::string& log, LogLevel type) {
    if (log.empty()) return;
    const std::lock_guard lock(pendingLock);
    // The time is taken on arrival, not when the line is shown a frame later.
    pendingLogs.push_back({log, type, Calendar::Now().Format("HH:mm:ss")});
}

void UILogText::OnUpdate() {
    std::vector<LogTextElement> arrived;
    {
        // The lock is held for the swap only. Showing lines under it would block other threads,
        // and a line logged meanwhile on this thread would lock the same non-recursive mutex
        // twice.
        const std::lock_guard lock(pendingLock);
        arrived.swap(pendingLogs);
    }
    for (LogTextElement& line : arrived) ShowLogText(std::move(line));
}

void UILogText::ShowLogText(const std::string& log, LogLevel type) {
    if (log.empty()) return;
    ShowLogText({log, type, Calendar::Now().Format("HH:mm:ss")});
}

void UILogText::ShowLogText(LogTextElement logData) {
    allLogs.push_back(std::move(logData));
    while (static_cast<int>(allLogs.size()) > maxLogCount) allLogs.pop_front();
    UpdateUILogs();
}

std::vector<LogTextElement> UILogText::GetVisibleLogs() const {
    return VisibleLogs(allLogs, currentFilter, maxVisibleLogCount);
}

void UILogText::UpdateUILogs() {
    // Without a container nothing is drawn, but allLogs has been updated already and copying still
    // works.
    if (!logTextContainer) return;
    int size = defaultFontSize;
    // Text that is no number gives the default size, whatever the failed call left in the
    // variable.
    if (!Match3::CodeUtility::TryParseInt(currentSizeInput, size)) size = defaultFontSize;
    uiLogTextContainer.SetList(logTextContainer, GetVisibleLogs(),
                               [size](UILogTextElement& row) { row.logText->SetFontSize(static_cast<float>(size)); });
}

void UILogText::OnToggleClick() {
    if (container) container->SetActive(!container->IsActiveSelf());
}

void UILogText::ClearLogText() {
    // Lines still waiting in pendingLogs are not dropped; they appear with the next update.
    allLogs.clear();
    UpdateUILogs();
}

void UILogText::OnCopyLogClick() {
    std::string text;
    // Copies what the filter and the visible maximum let through, not the whole store. A line
    // reads like "[14:05:09] pocket full".
    for (const LogTextElement& line : GetVisibleLogs()) text += fmt::format("[{}] {}\n", line.timeString, line.message);
    lastVisibleLogMessage = text;
    Clipboard::SetText(text);
}

void UILogText::OnFilterChanged(const std::string& text) {
    currentFilter = text;
    UpdateUILogs();
}

void UILogText::OnFontSizeChanged(const std::string& text) {
    // Kept as typed and parsed at each refresh, so a half-typed or emptied field is no error.
    currentSizeInput = text;
    UpdateUILogs();
}

} // namespace Ziriz2
