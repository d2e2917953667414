// On each return to the main screen: a player still without a name of their own is given one, and the triple mode's
// piggy bank moves on a level when its day is over. Both modes' checkers listen; the first renames.
#pragma once

#include "engine/scene/Component.h"

namespace tilematch::shell {

// A name still the default ("New Player", or none) becomes "User " and eight digits, with a random avatar of the
// `avatars` drawn. Whether it renamed, so that the caller uploads the new name and picture to its boards.
bool CheckFirstSubmit(int avatars);

} // namespace tilematch::shell

namespace Match3 {

class CheckUserData : public Component {
public:
    // The piggy bank moves on a level when its day is over.
    static void CheckFeatureTime();

private:
    void OnCreate() override;
};

} // namespace Match3

namespace Ziriz2 {

// The pair mode's checks only the name.
class CheckUserData : public Component {
private:
    void OnCreate() override;
};

} // namespace Ziriz2
