// The triple mode's special offer: an arrival from the app's menu opens it only while it is due and the first levels
// are done, a return home from a level does not, and a purchase closes it.
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/World.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/SpecialOffer.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

TEST(TileMatchSpecialOffer, AnArrivalOpensItOnlyWhenDueAfterTheFirstLevels) {
    const Ref<Node> holder = Node::Create("Offers");
    holder->Add<CheckOffer>();
    const int tutorial = RemoteConfigManager::LevelCompleteTutorial();
    struct Case {
        int progress;
        bool due;
        bool opens;
    };
    for (const Case& c : {Case{tutorial - 1, true, false}, Case{tutorial, false, false}, Case{tutorial, true, true}}) {
        UserProperty::ProgressLevel.Set(c.progress);
        const Ref<Match3SaveData> save = Match3SaveData::Ins();
        if (c.due) {
            save->showSpecialOfferTime = zelto::SynchronizableTime(101);
        } else {
            save->showSpecialOfferTime.UpdateTimeByDay(save->TimeKey(101), 1);
        }
        GameEventBus::Send("BackToMain");
        RunSeconds(0.6f);
        EXPECT_FALSE(Popups::AnyVisible()) << "a return home from a level opens nothing";
        GameEventBus::Send("GoToMatch3MainMenu");
        RunSeconds(0.6f);
        EXPECT_EQ(Popups::LastShownName() == "SpecialOffer" && Popups::AnyVisible(), c.opens) << c.progress << c.due;
        // A good purchase's result closing.
        PurchaseHandler::state.onPurchaseSuccess();
        RunSeconds(0.6f);
        EXPECT_FALSE(Popups::AnyVisible()) << "a purchase closes it";
    }
}

} // namespace
} // namespace Match3
