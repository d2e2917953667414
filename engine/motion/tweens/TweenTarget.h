// A parameter that takes what a tween acts on however the caller holds it: by reference, pointer or Ref.
#pragma once

#include "engine/core/Owner.h"

inline namespace engine {

class Node;
class Tinted;

class TweenTarget {
public:
    TweenTarget(const Object* object) : object(const_cast<Object*>(object)) {}
    TweenTarget(const Object& object) : TweenTarget(&object) {}
    template <class T>
    TweenTarget(const Ref<T>& held) : TweenTarget(dynamic_cast<const Object*>(held.Get())) {}

    Owner Given() const { return object; }
    // These are empty when the target has none.
    Ref<Node> GetNode() const;
    Ref<Tinted> GetTinted() const;

private:
    Ref<Object> object;
};

} // namespace engine
