// Answers a test page's questions about the size of the screen.
#pragma once

#include "engine/core/async/Task.h"
#include "platform/device/WebView.h"

class WebViewCommunication : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override { Connect(); }

    Task<> Connect();
    void OnMessageEmitted(const std::string& message);

    Ref<platform::WebView> webViewPrefab;
    Template<> page;
};
