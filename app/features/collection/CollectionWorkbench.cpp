// The button of the collection's workbench scene, which hands out cash under a profile that allows cheats.
#include "app/shell/player/Currencies.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Collection {

class CollectionWorkbench : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Action("AddCash", &CollectionWorkbench::AddCash);
    }

private:
    void AddCash(int amount) { Cash::AddValue(amount); }
};

REGISTER_CLASS(CollectionWorkbench);

} // namespace Feature::Collection
