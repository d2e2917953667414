// Receives the host page's messages by name, and hands them to the bridge.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {
struct FBInstantFormat;
}

namespace zelto::fbig {

class FBInstantObject : public Component {
public:
    void Describe(Fields& f) override;

private:
    enum class Outcome { Loaded, LoadFailed, ShowSucceeded, ShowFailed };

    void Initialized();
    void OnBannerShowed();
    void OnGraphCallbackDone(const std::string& message);
    void OnGraphCallbackError(const std::string& message);

    template <const FBInstantFormat& Format>
    static void DescribeMessages(Fields& f);
    template <const FBInstantFormat& Format, Outcome Heard>
    void OnAdMessage();
    static std::string MessageName(const FBInstantFormat& format, Outcome outcome);
};

} // namespace zelto::fbig
