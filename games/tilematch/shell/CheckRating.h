// Asks for a rating once per install, the first time the mode's currency bar ends an update after the new-player
// levels. Both modes share the one stat that says it was asked.
#pragma once

#include "engine/scene/Component.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

class CheckRatingBase : public Component {
public:
    // Nothing while a popup shows; otherwise, once the mode's new-player levels are done, the one rating request.
    static void CheckGameRating(const ShellMode& mode);

protected:
    explicit CheckRatingBase(const ShellMode& mode) : mode(mode) {}

private:
    void OnUpdate() override;
    void OnCheckAfterCollect();

    const ShellMode& mode;
    bool subscribed = false;
};

} // namespace tilematch::shell

namespace Match3 {
class CheckRating : public tilematch::shell::CheckRatingBase {
public:
    CheckRating() : CheckRatingBase(tilematch::kMatch3Shell) {}
    static void CheckGameRating() { CheckRatingBase::CheckGameRating(tilematch::kMatch3Shell); }
};
} // namespace Match3

namespace Ziriz2 {
class CheckRating : public tilematch::shell::CheckRatingBase {
public:
    CheckRating() : CheckRatingBase(tilematch::kZiriz2Shell) {}
    static void CheckGameRating() { CheckRatingBase::CheckGameRating(tilematch::kZiriz2Shell); }
};
} // namespace Ziriz2
