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

    // A deal game's prize from the moment it is decided until it reaches Cash: at Continue, or at the next start when
    // a kill came first. Paying clears it in the same save as the cash, so nothing is paid twice.
    bool prizeOwed = false;
    int owedPrize = 0;
    bool owedPrizeDoubled = false;
    // The name of the deal mode that won it.
    std::string owedPrizeMode;
    // The deal modes of the $10M tables bought or earned by ads, each from its start to its end screen: after a kill
    // it plays again unpaid.
    std::vector<std::string> tablesInPlay;

private:
    void OnInit() override;
    void OnLoad() override;

    OrderedMap<std::string, int> customRewardAdsProgress;
};
