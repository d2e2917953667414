// The player's battle pass: the running season, its level and experience, and the rewards that wait to be claimed.
#pragma once

#include "engine/core/async/Task.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"

struct RewardDetail;

namespace zelto {

struct BattlePassLevel;

// Every change notifies the empty scope.
class UserArena : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    // The level until the first season starts, and the league reward while none waits.
    static constexpr int None = -1;

    static Ref<UserArena> Ins() { return LocalData::Get<UserArena>(); }

    int Season() const { return season; }
    int Level() const { return level; }
    int EXP() const { return exp; }
    bool PaidPremium() const { return paidPremium; }
    int LeagueReward() const { return leagueReward; }
    // Until the season ends; negative once it has.
    double LastSeconds() const;
    // The experience that the current level costs; 0 for a level that the catalogue lacks.
    int Require() const;
    std::string RequireDescription() const;
    bool IsMaxLevel() const;

    bool CanClaimReward(int levelNumber, bool premium) const;
    bool CanClaimFinalReward() const;
    bool CanClaimLeagueReward() const { return leagueReward != None; }
    // The final and league rewards don't count.
    bool HaveRewardCanClaim() const { return !claims.empty() || !premiumClaims.empty(); }
    // As the layer that the season began under has it. Null for null.
    const RewardDetail* GetReward(const BattlePassLevel* battlePassLevel, bool premium) const;

    void ClaimReward(int levelNumber, bool premium);
    // It can be earned again and again.
    void ClaimFinalReward();
    void ClaimLeagueReward();

    // Starts a new season when one is due.
    Task<> UpdateSeason();

    void Describe(Fields& f) override;

    Event<> onNewSeason;
    Event<> onUpdated;
    Event<> onLeagueRewardClaimed;

protected:
    void OnInit() override;
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    bool IsInSeason() const { return level != None; }
    void OnRequireUpdated();
    void OnPremiumUpdated();
    void AnnounceUpdate();
    void TakeServerSeason(int serverSeason, DateTime endTime);
    void UpdateNewSeason();

    bool QueuesChanges() const;
    void MirrorSeason();
    void MirrorProgress();
    void MirrorLeagueReward();
    void Merge(const remotedata::RemoteArena& record);

    int season = 0;
    DateTime nextSeasonTime;
    int leagueReward = None;
    int layerId = -1;
    bool paidPremium = false;
    int level = None;
    int exp = 0;
    std::vector<int> claims;
    std::vector<int> premiumClaims;

    // Of the stat whose rises are the experience. It is saved with the experience that it has counted, so that a rise
    // saved with the stat before a kill, while this record's own write waited, is still counted at the next start.
    static constexpr int Unseen = -1;
    int lastValue = Unseen;
    bool hasMetDocument = false;
};

} // namespace zelto
