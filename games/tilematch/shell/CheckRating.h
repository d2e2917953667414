// Asks for a rating once per install, the first time the currency bar's update ends after the new-player levels.
#pragma once

#include "engine/scene/Component.h"

namespace Match3 {

class CheckRating : public Component {
public:
    // Nothing while a popup shows; otherwise, once the new-player levels are done, the one rating request.
    static void CheckGameRating();

private:
    void OnUpdate() override;
    void OnCheckAfterCollect();

    bool subscribed = false;
};

} // namespace Match3
