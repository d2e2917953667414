/*
 * Turns the rises of one UserData stat into experience and levels, remembers which passed levels
 * still have a reward waiting, and pays those rewards out through RewardConsumer. A rise enters at
 * OnRequireUpdated(), which moves exp and level and ends in AnnounceUpdate(). OnLoad() wires the
 * three events to the Mirror methods, which queue changes for the Firestore document, while
 * Merge() takes the document's state in without firing them. UpdateSeason() starts the progress
 * over when the server names another season or, without SyncArena, when the local end time has
 * passed.
 */
#include "framework/progression/arena/UserArena.h"

#include "engine/content/Fields.h"
#include "engine/content/Terms.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/progress/ArenaAsset.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/functions/SyncArena.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;
using remotedata::RemoteArena;

constexpr const char* ArenaField = "Arena";

const ArenaAsset& Catalogue() {
    return *ArenaAsset::Ins();
}

int StatOf(int statId) {
    return UserData::Stat(statId).AsInt();
}

} // namespace

void UserArena::Describe(Fields& f) {
    f.Optional("season", season);
    f.Optional("nextSeasonTime", nextSeasonTime);
    f.Optional("leagueReward", leagueReward);
    f.Optional("layerId", layerId);
    f.Optional("paidPremium", paidPremium);
    f.Optional("level", level);
    f.Optional("exp", exp);
    f.Optional("claims", claims);
    f.Optional("premiumClaims", premiumClaims);
    f.Optional("lastValue", lastValue);
}

void UserArena::OnInit() {
    dirty = true;
    // An end time of now is already due, so without SyncArena the first UpdateSeason() starts
    // season 1.
    nextSeasonTime = Calendar::Now();
}

void UserArena::OnLoad() {
    // A record saved before the stat's last rises counts them now; an older record, which never held it, starts here.
    if (lastValue < 0) lastValue = StatOf(Catalogue().requireStatId);
    // lastValue has to be settled before this handler can run. Left at -1 with the stat at 300,
    // the handler would count 300 - (-1) = 301 as new experience.
    UserData::Ins()->Subscribe(std::to_string(Catalogue().requireStatId), this, &UserArena::OnRequireUpdated);
    UserData::Ins()->Subscribe(std::to_string(Catalogue().premiumStatId), this, &UserArena::OnPremiumUpdated);
    onUpdated.Add(this, &UserArena::MirrorProgress);
    onNewSeason.Add(this, &UserArena::MirrorSeason);
    onLeagueRewardClaimed.Add(this, &UserArena::MirrorLeagueReward);
}

double UserArena::LastSeconds() const {
    return nextSeasonTime.SecondsSince(Calendar::Now());
}

int UserArena::Require() const {
    // From MaxLevel() on the price stays finalLevel's, as ClaimFinalReward() keeps raising the
    // level beyond the catalogue.
    const BattlePassLevel* current = IsMaxLevel() ? &Catalogue().finalLevel : Catalogue().FindLevel(level);
    return current ? current->requireValue : 0;
}

std::string UserArena::RequireDescription() const {
    const std::string& authored = Catalogue().requireDescription;
    // Where KeyIn() finds no term key, the authored text itself serves as the template.
    return Terms::Format(Terms::KeyIn(authored).value_or(authored), Require());
}

bool UserArena::IsMaxLevel() const {
    return level >= Catalogue().MaxLevel();
}

bool UserArena::CanClaimReward(int levelNumber, bool premium) const {
    // The lists hold the levels whose reward still waits, so a claimed level is as absent as one
    // not yet passed.
    return ListExt::Contains(premium ? premiumClaims : claims, levelNumber);
}

bool UserArena::CanClaimFinalReward() const {
    return IsMaxLevel() && exp >= Catalogue().finalLevel.requireValue;
}

const RewardDetail* UserArena::GetReward(const BattlePassLevel* battlePassLevel, bool premium) const {
    if (!battlePassLevel) return nullptr;
    // The result points into the layer's entry or into the level passed in, and is valid only as
    // long as they are. A level without an entry in the layer falls back on its own bundle.
    const auto bundleOf = [premium](const auto* entry) { return premium ? &entry->premiumReward : &entry->reward; };
    const auto* layered = Catalogue().GetLevelLayer(Catalogue().GetLayerById(layerId), battlePassLevel->level);
    return layered ? bundleOf(layered) : bundleOf(battlePassLevel);
}

void UserArena::ClaimReward(int levelNumber, bool premium) {
    // The erase doubles as the check: a second claim of the same level finds nothing to erase and
    // grants nothing.
    if (std::erase(premium ? premiumClaims : claims, levelNumber) == 0) return;
    // The claim and its reward reach the disk in one write.
    const LocalData::Together together;
    Save();
    if (const RewardDetail* reward = GetReward(Catalogue().FindLevel(levelNumber), premium)) {
        RewardConsumer::ConsumeReward(*reward);
    }
    AnnounceUpdate();
}

void UserArena::ClaimFinalReward() {
    if (!CanClaimFinalReward()) return;
    const LocalData::Together together;
    // Before the grant, whose listeners must not find it claimable still.
    exp = 0;
    // The level may climb past MaxLevel(); IsMaxLevel() compares with >=, so the next final reward
    // can be earned.
    ++level;
    Save();
    RewardConsumer::ConsumeReward(Catalogue().finalLevel.reward);
    AnnounceUpdate();
}

void UserArena::ClaimLeagueReward() {
    if (!CanClaimLeagueReward()) return;
    if (const LeagueDetail* league = Catalogue().FindLeague(leagueReward)) {
        const LocalData::Together together;
        // Cleared before the grant and the event, so that listeners find nothing left to claim and
        // MirrorLeagueReward() queues None.
        leagueReward = None;
        Save();
        RewardConsumer::ConsumeReward(league->reward);
        onLeagueRewardClaimed();
    }
    DirtyAndNotify();
}

void UserArena::OnRequireUpdated() {
    if (!IsInSeason()) return;
    const int64_t value = StatOf(Catalogue().requireStatId);
    // A fall of the stat adds nothing, yet lastValue follows it down. With exp 80 and lastValue
    // 300, a stat of 500 makes exp 280. The sum is taken in 64 bits and then limited to int.
    exp = Saturate<int>(exp + std::max<int64_t>(0, value - lastValue));
    lastValue = static_cast<int>(value);

    // One gain can pass several levels: 280 at level 1, with prices of 100 and 150, leaves 180 and
    // then 30 at level 3. The FindLevel() test stops at a level that the catalogue lacks, where
    // Require() is 0 and any exp would pass.
    while (!IsMaxLevel() && Catalogue().FindLevel(level) && exp >= Require()) {
        ListExt::AddUnique(claims, level);
        if (paidPremium) ListExt::AddUnique(premiumClaims, level);
        exp -= Require();
        ++level;
    }
    AnnounceUpdate();
}

void UserArena::OnPremiumUpdated() {
    if (paidPremium || StatOf(Catalogue().premiumStatId) != 1) return;
    paidPremium = true;
    // A late purchase opens what was passed before it: at level 4 the premium rewards of levels 1,
    // 2 and 3 start to wait.
    for (int passed = 1; passed < level; ++passed) ListExt::AddUnique(premiumClaims, passed);
    AnnounceUpdate();
}

void UserArena::AnnounceUpdate() {
    DirtyAndNotify();
    onUpdated();
}

Task<> UserArena::UpdateSeason() {
    if (GlobalConfig::Ins()->SyncArena()) {
        const std::optional<ArenaInfo> answer = co_await SyncArena::GetArena();
        // Without an answer the running season stays as it is.
        if (answer) TakeServerSeason(answer->season, answer->nextSeasonTime);
    } else if (nextSeasonTime <= Calendar::Now()) {
        ++season;
        // The end counts from today and not from the old end, so after a long absence the season
        // still rises by just one.
        nextSeasonTime = Calendar::Today().AddDays(Catalogue().seasonDuration);
        UpdateNewSeason();
    }
}

void UserArena::TakeServerSeason(int serverSeason, DateTime endTime) {
    nextSeasonTime = endTime;
    if (serverSeason == season) return DirtyAndNotify();

    const LeagueDetail* league = Catalogue().FindLeagueByStatValue(StatOf(Catalogue().leagueStatId));
    // Set before UpdateNewSeason(), whose onNewSeason event has MirrorSeason() record leagueReward
    // and season. Coming from season 0 there is no finished season to reward.
    leagueReward = season != 0 && league ? league->league : None;
    season = serverSeason;
    UpdateNewSeason();
}

void UserArena::UpdateNewSeason() {
    const LayerDetail* layer = Catalogue().GetActiveLayer();
    layerId = layer ? layer->id : NoId;
    level = 1;
    exp = 0;
    lastValue = 0;
    paidPremium = false;
    claims.clear();
    premiumClaims.clear();
    // The fields are reset before the stats, whose changes can call back into this class. By then
    // OnPremiumUpdated() sees a 0 and returns, and OnRequireUpdated() adds 0 - 0 to the
    // experience.
    UserData::SetStat(Catalogue().premiumStatId, 0);
    UserData::SetStat(Catalogue().requireStatId, 0);
    DirtyAndNotify();
    onNewSeason();
}

// The document's stats are merged before this record. What follows from them is no change of the player's, and
// queuing it would shield our older state from the merge.
bool UserArena::QueuesChanges() const {
    return IsMirrored() && (hasMetDocument || !RemoteData());
}

void UserArena::MirrorSeason() {
    if (!QueuesChanges()) return;
    RemoteArena record{.season = season,
                       .leagueClaim = leagueReward,
                       .premium = paidPremium,
                       .level = level,
                       .exp = exp,
                       .nextRefreshTime = Calendar::ToUtc(nextSeasonTime),
                       .claims = claims,
                       .premiumClaims = premiumClaims};
    if (FirestoreUserData* document = RemoteData()) document->arena = record;
    FirestoreUserData::AddRequest(ArenaField, ToValue(record));
}

void UserArena::MirrorProgress() {
    if (!QueuesChanges() || !IsInSeason()) return;
    // Merge() tests "Level" alone on behalf of all five, so a progress field added here belongs in
    // its block too.
    FirestoreUserData::AddRequest(ArenaField, "Premium", paidPremium);
    FirestoreUserData::AddRequest(ArenaField, "Level", level);
    FirestoreUserData::AddRequest(ArenaField, "Exp", exp);
    FirestoreUserData::AddRequest(ArenaField, "Claims", ToValue(claims));
    FirestoreUserData::AddRequest(ArenaField, "PremiumClaims", ToValue(premiumClaims));
}

void UserArena::MirrorLeagueReward() {
    if (!QueuesChanges()) return;
    FirestoreUserData* document = RemoteData();
    if (document && document->arena) document->arena->leagueClaim = leagueReward;
    FirestoreUserData::AddRequest(ArenaField, "LeagueClaim", leagueReward);
}

void UserArena::OnRemoteDataCreated(FirestoreUserData&) {
    hasMetDocument = true;
    // Else the next read would find no season in the document, and start the running one over.
    if (IsInSeason()) MirrorSeason();
}

void UserArena::OnRemoteDataSync(FirestoreUserData& document) {
    // Set before MirrorSeason() can run, which queues nothing while QueuesChanges() is false.
    hasMetDocument = true;
    if (document.arena) {
        Merge(*document.arena);
    } else if (IsInSeason()) {
        // A document that lacks the running season gets it: starting the season over would take the player's level
        // and unclaimed rewards.
        MirrorSeason();
    } else {
        season = 0;
        nextSeasonTime = Calendar::Now();
        UpdateSeason();
    }
}

void UserArena::Merge(const RemoteArena& record) {
    // The record's exp already covers the merged stat, so counting resumes from there. With exp 40
    // and a stat of 300, a rise to 310 makes 50, not 350.
    lastValue = StatOf(Catalogue().requireStatId);
    // A whole season of ours is still queued, so none of the document's fields may replace it.
    if (FirestoreUserData::IsHeld(ArenaField)) return;

    const auto isFree = [](const char* field) { return !FirestoreUserData::IsHeld(fmt::format("Arena.{}", field)); };
    // The five fields of the progress are always queued together.
    if (isFree("Level")) {
        paidPremium = record.premium;
        level = record.level;
        exp = record.exp;
        claims = record.claims.value_or(std::vector<int>{});
        premiumClaims = record.premiumClaims.value_or(std::vector<int>{});
    }
    if (isFree("LeagueClaim")) leagueReward = record.leagueClaim;
    season = record.season;
    // With SyncArena the end time comes from the server's answer instead.
    if (!GlobalConfig::Ins()->SyncArena()) nextSeasonTime = Calendar::ToLocal(record.nextRefreshTime);
    // onUpdated stays silent, or MirrorProgress() would queue the document's own values back to
    // it.
    DirtyAndNotify();
}

} // namespace zelto
