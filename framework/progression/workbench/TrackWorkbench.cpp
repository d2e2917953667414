// Drives the season, the tracks and the sample ad offers of the Tracks scene.
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

class TrackWorkbench : public Component {
public:
    void Describe(Fields& f) override {
        Component::Describe(f);
        f.Required("earnedStats", earnedStats);
        f.Optional("pointsPerPress", pointsPerPress);
        f.Required("premiumStat", premiumStat);
        f.Required("pages", pages);
        f.Required("trackList", trackList);
        f.Action("ShowPage", &TrackWorkbench::ShowPage);
        f.Action("Earn", &TrackWorkbench::Earn);
        f.Action("BuyPremium", &TrackWorkbench::BuyPremium);
    }

private:
    void OnCreate() override {
        CoreHandler::Ins()->Init();
        CoreHandler::Ins()->DoLogin();
    }

    void ShowPage(int shown) {
        int index = 0;
        for (const Ref<Node>& page : pages) page->SetActive(index++ == shown);
    }

    void Earn() {
        for (const int statId : earnedStats) UserData::AddStat(statId, pointsPerPress);
        ReopenTrack();
    }

    void BuyPremium() {
        UserData::SetStat(premiumStat.id, 1);
        ReopenTrack();
    }

    // The list reads the player's state as it is enabled.
    void ReopenTrack() {
        trackList->SetActive(false);
        trackList->SetActive(true);
    }

    std::vector<UserStatId> earnedStats;
    // What each press adds to every earned stat.
    int pointsPerPress = 50;
    UserStatId premiumStat;
    std::vector<Ref<Node>> pages;
    Ref<Node> trackList;
};

REGISTER_CLASS(TrackWorkbench);

} // namespace zelto
