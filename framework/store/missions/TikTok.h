// The mini-game platform's start-up signal and its sharing. This build has no host, so a share is refused at once.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

class TikTok {
public:
    static void Initialize();

    static inline bool initialized = false;
    static inline Event<> onInitialized;
};

namespace zelto {

class TikTokDirectMessage {
public:
    using Text = const std::string&;

    static bool IsSupported() { return false; }
    // `onFinished` takes the error, which is empty when there was none.
    static void Share(Text image, Text title, Text subtitle, const Callback<Text>& onFinished);
    // The host's reply.
    static void OnShareFinished(Text error);

    static inline bool isSharing = false;

private:
    static inline Callback<Text> finished;
};

} // namespace zelto
