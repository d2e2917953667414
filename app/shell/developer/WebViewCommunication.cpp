/*
 * Loads a page into a web view and answers its questions about the screen's size. Connect waits
 * for the view, listens and then loads; each message goes through AnswerTo, and an answer is
 * posted back as text.
 */
#include "app/shell/developer/WebViewCommunication.h"

#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

namespace {

std::optional<std::string> AnswerTo(std::string_view message) {
    if (message == "GetWidth") return std::to_string(Screen::Width());
    if (message == "GetHeight") return std::to_string(Screen::Height());
    if (message != "GetDimensions") return std::nullopt;
    // Doubled braces are fmt's escape for single ones. A 1080 by 1920 screen gives { "width":
    // "1080", "height": "1920" }, with the numbers as strings.
    return fmt::format(R"({{ "width": "{}", "height": "{}" }})", Screen::Width(), Screen::Height());
}

} // namespace

REGISTER_CLASS(WebViewCommunication);

void WebViewCommunication::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("webViewPrefab", webViewPrefab);
    f.Required("page", page);
}

Task<> WebViewCommunication::Connect() {
    co_await Until([this] { return webViewPrefab->IsInitialized(); });
    // Listening before loading catches messages the page sends early.
    webViewPrefab->messageEmitted.Add(this, &WebViewCommunication::OnMessageEmitted);
    webViewPrefab->LoadPage(page);
}

void WebViewCommunication::OnMessageEmitted(const std::string& message) {
    Log::Info("Message from the page: {}", message);
    const std::optional<std::string> answer = AnswerTo(message);
    // An unknown message is logged and gets no reply.
    if (!answer) return Log::Warning("Unexpected message: {}", message);
    Log::Info("Answer to the page: {}", *answer);
    webViewPrefab->PostMessage(*answer);
}
