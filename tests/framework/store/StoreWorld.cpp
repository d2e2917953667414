/*
 * Prepares a small shop whose clock, packages and prices are fixed, and drives purchases through
 * it for the store tests. The constructor writes the catalogue and the store's listings, so both
 * are in place before StartStore attaches the diary and starts the purchase manager. After that a
 * test pays, answers the sheet and waits for the order, either step by step or with Buy for the
 * whole trip.
 */
#include "tests/framework/store/StoreWorld.h"

#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "platform/storage/DiskWriter.h"

namespace zelto {

StoreWorld::StoreWorld() {
    Calendar::SetUtcNow(DateTime(2026, 1, 5, 12));
    SetCatalogue("IAPPackageAsset", R"(
groups: [{id: 10, name: Packs, x2FirstBuy: true, sync: true}]
datas:
  - {id: 11, groupId: 10, name: Purse, productId: purse, rewards: [{currencies: [{contentId: 1002, amount: 100}]}]}
  - {id: 12, groupId: 10, name: Chest, productId: chest, rewards: [{currencies: [{contentId: 1006, amount: 5}]}]}
  - {id: 13, groupId: 10, name: Crown, productId: crown, type: NonConsumable,
     rewards: [{currencies: [{contentId: 1002, amount: 1}]}]}
  - {id: 14, groupId: 10, name: Gift, free: true, quantity: 1, rewards: [{currencies: [{contentId: 1002, amount: 3}]}]}
  - {id: 15, groupId: 10, name: Silver, productId: silver, type: Subscription}
  - {id: 16, groupId: 10, name: Gold, productId: gold, type: Subscription})");
    // Prices follow the order of the list: purse costs 1.5, chest 2.5, up to stray at 6.5. No
    // package sells stray, and the free Gift has no listing.
    std::string listings = "class: platform.LocalCatalogue\nlistings:\n";
    int price = 0;
    for (const char* id : {"purse", "chest", "crown", "silver", "gold", "stray"}) {
        listings += fmt::format("  - {{id: {0}, title: {0}, icon: icon/gift, price: {1}.5}}\n", id, ++price);
    }
    AddContent("platform/store/LocalStore.asset.yaml", listings);
}

void StoreWorld::SetCatalogue(const std::string& name, const std::string& fields) {
    // The name fills both the path and the class, so fields must hold top-level YAML keys without
    // a class line.
    AddContent("framework/core/" + name + ".asset.yaml", "class: zelto." + name + "\n" + fields);
}

void StoreWorld::PassTime(double seconds) {
    Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(seconds));
}

platform::LocalStore& StoreWorld::LocalStore() {
    // The cast throws std::bad_cast when the current store is of another kind.
    return dynamic_cast<platform::LocalStore&>(platform::Store::Current());
}

void StoreWorld::TurnCloudOn() {
    // A failed ASSERT_TRUE returns from this helper alone; the calling test runs on with the
    // profile unselected.
    ASSERT_TRUE(GlobalConfig::Ins()->ChooseProfile("services"));
    GlobalConfig::Ins()->SelectProfile();
}

void StoreWorld::StartStore() {
    diary = Node::Create("Diary")->Add<PurchaseDiary>();
    IAPManager::Ins()->Init();
    RunFrames(10);
}

void StoreWorld::Answer(std::string_view button) {
    // The sheet needs these frames to open before its button is looked up by name.
    RunFrames(2);
    World::FindNode(button)->Get<Button>()->Click();
}

void StoreWorld::Pay(int packageId, std::string_view button) {
    IAPManager::Ins()->DoPurchase(UserStore::Ins()->Find(packageId));
    Answer(button);
}

void StoreWorld::Arrive() {
    RunSeconds(1.2f);
    // An order is confirmed once its grant is on the disk, and the store answers on the next frame.
    platform::DiskWriter::Wait();
    RunFrames(1);
}

void StoreWorld::Buy(int packageId, std::string_view button) {
    Pay(packageId, button);
    Arrive();
}

} // namespace zelto
