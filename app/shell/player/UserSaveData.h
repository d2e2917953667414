// The app's own saved record: games played, the rating and offer flags, helps seen, and ads watched towards unlocks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/time/DateTime.h"
#include "framework/core/playerdata/BaseUserData.h"

// The deal game's helps. COUNT is "none in use".
enum class HelpType { RiskAssessment, MarketManipulation, ProfitMaximization, COUNT };

class UserSaveData : public zelto::BaseUserData {
public:
    static Ref<UserSaveData> Ins();

    // Brings `gameCount` and the MatchCount stat to the larger of the two.
    void SyncGameCount();
    void IncrementGameCount();
    void IncrementDealCount();

    int GetCustomRewardAdsProgress(const std::string& key) const { return customRewardAdsProgress.GetOr(key); }
    // These three save at once.
    void SetCustomRewardAdsProgress(const std::string& key, int value);
    void ClearCustomRewardAdsProgress(const std::string& key);
    void OnRatingGame();

    void Describe(Fields& f) override;

    bool isRated = false;
    // Returns to the deal game's menu.
    int playCount = 0;
    // In all modes, the one about to be played included.
    int gameCount = 1;
    int dealCount = 0;
    int gameCountBeforeTriggerOffer = 0;
    bool isFirstPlay = true;
    bool isOfferGameplayFirstShowed = false;
    bool isShowingOfferGameplay = false;
    bool isOfferGameplayAccepted = false;
    // In UTC: when the gameplay offer's cooldown ends.
    DateTime timeOfferGameplayAccepted;
    std::vector<std::string> trackingDataSend;
    std::vector<HelpType> listViewdHelpInfo;

private:
    void OnInit() override;
    void OnLoad() override;

    OrderedMap<std::string, int> customRewardAdsProgress;
};
