// Shows or hides groups of objects while a reason blocks the screen: a tutorial, the shuffle's pick, the end of a
// game, a popup, a system state. The reason that last blocked an object is the one whose unblock restores it.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace CoreKavo {

enum class UIBlockReason { Tutorial = 0, Shuffle = 1, EndGame = 2, Popup = 3, System = 4 };
enum class UIBlockAction { HideWhenBlocked = 0, ShowWhenBlocked = 1 };

struct UIBlockGroup {
    void Describe(Fields& f);

    UIBlockReason reason = UIBlockReason::Tutorial;
    UIBlockAction action = UIBlockAction::HideWhenBlocked;
    std::vector<Ref<Node>> targets;
};

class UIVisibilityByReason : public Component {
public:
    void Describe(Fields& f) override;

    void Block(UIBlockReason reason);
    void Unblock(UIBlockReason reason);
    bool IsLocked(const Node& target) const;
    // Forgets every lock and changes no object.
    void Clear() { objectLocks.clear(); }

    std::vector<UIBlockGroup> groups;

private:
    std::map<const Node*, UIBlockReason> objectLocks;
};

} // namespace CoreKavo
