// The gem collection on screen: one view per badge with its band, the bar and reward coins on the player's band only,
// following the gem level as the mode's level moves; and the badge a board row shows for another player.
#include "app/shell/player/UserProperty.h"
#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/store/leaderboards/LeaderboardScore.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/leaderboard/GemsCollection.h"
#include "games/tilematch/leaderboard/LeaderboardScreen.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "tests/support/Harness.h"

namespace Match3::Feature::GemCollection {
namespace {

const char* const kScreen = R"(
Match3.Feature.GemCollection.GemsCollectionHandler: {avatarElementPrefab: "@Badge"}
children:
  - name: Badge
    Match3.Feature.GemCollection.UIGemsCollecionElement:
      icon: "@Icon"
      nameText: "@Name"
      descriptionText: "@Band"
      uIProgressBar: "@Bar"
      coinRewardText: "@Coins"
    children:
      - {name: Icon, Image: {}}
      - {name: Name, Label: {}}
      - {name: Band, Label: {}}
      - {name: Bar, Match3.UICustomProgressbar: {image: "@Fill"}, children: [{name: Fill, Image: {}}]}
      - {name: Coins, Label: {text: "-"}}
)";

TEST(TileMatchGemCollection, TheBarAndCoinsSitOnThePlayersBandAndFollowTheLevel) {
    const auto& badges = Match3GameConfig::Ins()->gemsCollectionConfigs.at(0).gemsCollections;
    ASSERT_GE(badges.size(), 4u);
    Match3SaveData::Ins()->CurGemsLevel = badges[1].endLevel - 50;
    const Ref<Node> root = Build(kScreen);
    RunFrames(1);
    const auto& views = root->Get<GemsCollectionHandler>()->avatarElements;
    ASSERT_EQ(views.size(), badges.size());
    const auto shown = [&](size_t i, std::string_view child) { return views[i]->GetNode().FindChild(child); };
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(views[i]->gemsCollectionId, badges[i].id);
        EXPECT_EQ(shown(i, "Name")->Get<Label>()->Text(), badges[i].name);
        EXPECT_EQ(shown(i, "Band")->Get<Label>()->Text(),
                  "Level " + std::to_string(badges[i].startLevel) + " - " + std::to_string(badges[i].endLevel));
        EXPECT_EQ(shown(i, "Icon")->Get<Image>()->GetSprite().Name(), badges[i].icon.Name());
        EXPECT_EQ(shown(i, "Bar")->IsActiveSelf(), i == 1);
        // Off the player's band the coin text is left as it was.
        EXPECT_EQ(shown(i, "Coins")->Get<Label>()->Text(),
                  i == 1 ? std::to_string(Match3GameConfig::Ins()->leaderboardCoinReward) : "-");
    }
    // Fifty levels short of the band's end is half way through its last hundred.
    EXPECT_FLOAT_EQ(shown(1, "Bar/Fill")->Get<Image>()->FillAmount(), 0.5f);

    // The views look again when the mode's level moves.
    Match3SaveData::Ins()->CurGemsLevel = badges[2].startLevel;
    UserProperty::Match3Level.Set(UserProperty::Match3Level() + 1);
    EXPECT_FALSE(shown(1, "Bar")->IsActiveSelf());
    EXPECT_TRUE(shown(2, "Bar")->IsActiveSelf());
    root->Destroy();
}

// A mode's screen, opened at gem level 75 with the reward checkpoint at 100: its badges and its reward bar are the
// mode's own bars, and the player's badge and the reward are three quarters full.
template <class Popup, class Bar>
void ExpectTheModesOwnBars(tilematch::shell::MatchSaveRecord& save) {
    save.CurGemsLevel = 75;
    UserProperty::curLeaderboardLevel.Set(0);
    UserProperty::LBRewardCheckPoint.Set(100);
    Popup::Show();
    RunSeconds(1);
    ASSERT_TRUE(Popups::Top() && Popups::Top()->Get<Popup>());
    Node* const popup = &Popups::Top()->GetNode();
    for (const char* path : {"Badges/Badge1/Bar", "Badges/Badge2/Bar", "Reward/Bar"}) {
        const Ref<Node> bar = popup->FindDescendant(path);
        ASSERT_TRUE(bar) << path;
        EXPECT_TRUE(bar->Get<Bar>()) << path;
    }
    EXPECT_TRUE(popup->FindDescendant("Badges/Badge1/Bar")->IsActiveSelf());
    EXPECT_FALSE(popup->FindDescendant("Badges/Badge2/Bar")->IsActiveSelf());
    for (const char* path : {"Badges/Badge1/Bar/Groove/Fill", "Reward/Bar/Groove/Fill"}) {
        EXPECT_FLOAT_EQ(popup->FindDescendant(path)->Get<Image>()->FillAmount(), 0.75f) << path;
    }
    Popups::HideAll();
    RunSeconds(1);
}

TEST(TileMatchGemCollection, EachModesScreenFillsItsOwnModesBars) {
    ExpectTheModesOwnBars<GemsCollectionPopup, Match3::UICustomProgressbar>(*Match3SaveData::Ins());
    ExpectTheModesOwnBars<Ziriz2::Feature::GemCollection::GemsCollectionPopup, Ziriz2::UICustomProgressbar>(
        *Ziriz2::MatchSaveData::Ins());
}

TEST(TileMatchGemCollection, ABoardRowShowsThePlayersBadgeByItsId) {
    const auto& badges = Match3GameConfig::Ins()->gemsCollectionConfigs.at(0).gemsCollections;
    Match3SaveData::Ins()->CurGemsLevel = 50;
    const std::string keep = "icon/avatar-2";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"avatarId":1,"gemsCollectionId":3})", badges[2].icon.Name()},
        // Uploads send no badge: 0 leaves the row's own picture, as does an id no badge has.
        {R"({"avatarId":1,"gemsCollectionId":0})", keep},
        {R"({"avatarId":1,"gemsCollectionId":42})", keep},
        // No metadata reads as badge 1.
        {"", badges[0].icon.Name()},
    };
    for (const auto& [metadata, icon] : cases) {
        SCOPED_TRACE(metadata);
        const Ref<Node> root = Build(R"(
Match3.Feature.FLeaderboard.UIPlayerRecord: {gemsCollectionIcon: "@Badge"}
children: [{name: Badge, Image: {sprite: icon/avatar-2}}]
)");
        RunFrames(1);
        auto score = std::make_shared<zelto::LeaderboardScore>();
        score->metadata = metadata;
        root->Get<FLeaderboard::UIPlayerRecord>()->SetData(score);
        EXPECT_EQ(root->FindChild("Badge")->Get<Image>()->GetSprite().Name(), icon);
        root->Destroy();
    }
}

TEST(TileMatchGemCollection, ThePlayersBadgeFallsBackAtTheEnds) {
    const auto& badges = Match3GameConfig::Ins()->gemsCollectionConfigs.at(0).gemsCollections;
    const std::pair<int, int> levels[] = {{0, badges[0].id}, {badges[1].startLevel, badges[1].id}, {999, badges[3].id}};
    for (const auto& [level, id] : levels) {
        Match3SaveData::Ins()->CurGemsLevel = level;
        const GemsCollectionElement* badge = GemsCollectionHandler::GetGemsColletion();
        ASSERT_NE(badge, nullptr) << level;
        EXPECT_EQ(badge->id, id) << level;
    }
    Match3SaveData::Ins()->CurGemsLevel = 50;
    EXPECT_EQ(GemsCollectionHandler::GetGemsColletion(badges[3].id)->id, badges[3].id);
    EXPECT_EQ(GemsCollectionHandler::GetGemsColletion(42), nullptr);
}

} // namespace
} // namespace Match3::Feature::GemCollection
