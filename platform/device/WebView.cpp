/*
 * Puts a page template below itself and carries messages both ways: button names go out through an
 * event, and text comes in to a label.
 */
#include "platform/device/WebView.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace platform {

REGISTER_CLASS(WebView);

// Each button posts its own name.
void WebView::LoadPage(const Template<>& page) {
    if (pageRoot) pageRoot->Destroy();
    pageRoot = page.Instantiate(this);
    for (const Ref<Button>& button : pageRoot->GetAllInChildren<Button>()) {
        button->onClick.Add(this, [this, message = button->GetNode().Name()] { messageEmitted(message); });
    }
}

void WebView::PostMessage(const std::string& message) {
    // A message sent before any page has loaded is dropped.
    if (pageRoot) pageRoot->FindDescendant("Reply")->Get<Label>()->SetText(message);
}

} // namespace platform
