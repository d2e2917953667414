// The collection's workbench scene: it opens on the collection, and hands out cash under a profile that allows cheats.
#include "app/features/collection/UICollectionPopup.h"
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
    void OnStart() override { UICollectionPopup::Show(); }

    void AddCash(int amount) { Cash::AddValue(amount); }
};

REGISTER_CLASS(CollectionWorkbench);

} // namespace Feature::Collection
