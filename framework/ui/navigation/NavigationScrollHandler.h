// Scrolls its list to whichever item a route asks for.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class ScrollView;
} // namespace engine

namespace zelto {

class NavigationScrollHandler : public Component {
public:
    // For an item added after the start. It is given a NavigationScrollFocusItem if it has none.
    void AddEvent(Node& item);
    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void DoAction(const Ref<Node>& item);

private:
    // Its own node's, and that one's content, unless given.
    Ref<ScrollView> scrollRect;
    Ref<Node> contentContainer;
};

} // namespace zelto
