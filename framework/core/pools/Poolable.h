// A component of a pooled copy that hears when the pool hands the copy out and when the copy is given back, so that it
// can undo what its last use left: an effect that faded out shows again.
#pragma once

namespace zelto {

class Poolable {
public:
    // Each time the copy is handed out, once it is active.
    virtual void OnReuse() {}
    // Each time the copy goes back into its pool, once it is inactive: given back, or found switched off.
    virtual void OnRelease() {}

protected:
    ~Poolable() = default;
};

} // namespace zelto
