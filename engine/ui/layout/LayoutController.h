// The base of components that size their own node or place its children, run only when something has changed.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSize.h"

inline namespace engine {

class LayoutController : public Component {
public:
    // Asks for a rebuild before the next drawing. The node's size and its children are watched without it.
    void MarkDirty() { dirty = true; }
    void OnFieldsChanged() override { MarkDirty(); }

protected:
    // Called for the horizontal axis of a whole layout, then for the vertical.
    virtual void Arrange(Axis axis) = 0;
    // A number that moves whenever something that Arrange reads has changed.
    virtual uint64_t Revision() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) MarkDirty();
        field = value;
    }
    void SetOwnSize(Axis axis, float size);

private:
    friend class Layout;

    static std::vector<Ref<LayoutController>> Changed();
    bool NeedsLayout() const { return dirty || Revision() != laidOutRevision; }
    void MarkLaidOut();

    bool dirty = true;
    uint64_t laidOutRevision = 0;
};

} // namespace engine
