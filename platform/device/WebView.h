// The local stand-in for an embedded web view. Its page is a template, whose buttons post messages to the host.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

inline namespace engine {
class Label;
} // namespace engine

namespace platform {

class WebView : public Component {
public:
    bool IsInitialized() const { return isInitialized; }
    // The page shows what it is sent in its label "Reply".
    void LoadPage(const Template<>& page);
    void PostMessage(const std::string& message);

    Event<const std::string&> messageEmitted;

private:
    void OnStart() override { isInitialized = true; }

    bool isInitialized = false;
    Ref<Node> pageRoot;
};

} // namespace platform
