// The catalogue of typed reports: each fixes an event's name and its parameters.
#include <cmath>

#include <fmt/format.h>

#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "platform/storage/Preferences.h"

namespace zelto::tracking {
namespace {

using Text = TrackingManager::Text;

// Day 30 is still reported, day 31 isn't.
constexpr int LastReportedDay = 30;
// Match 70 is still reported, match 71 isn't.
constexpr int LastReportedMatch = 70;
// A limit of plausibility: an impression of exactly 10 passes, and one of 10.01 is reported as an
// error.
constexpr double MostRevenuePerImpression = 10;
// Far tighter than the general limit: 0.5 passes, and 0.51 goes to the error event.
constexpr double MostAdmobRevenue = 0.5;

// The null is a marker that Route removes, so the parameter disappears from the event, or takes
// its default where one is set.
Value OrAbsent(Text text) {
    return text.empty() ? Value() : Value(text);
}

// Tests for presence and not for zero, so a score of 0 is kept.
Value OrAbsent(std::optional<int> number) {
    return number ? Value(*number) : Value();
}

// Stores the new count before returning it, whether or not an event follows. Days and matches
// therefore keep counting beyond the reported range, and also when the event itself is dropped.
int CountOneMore(const char* counter) {
    const int count = platform::Preferences::GetInt(counter) + 1;
    platform::Preferences::SetInt(counter, count);
    return count;
}

// Every level report comes through here, which keeps the remembered level and mode in step with
// the last one. They are stored before the event goes out.
void SendLevelEvent(const char* name, int level, Text levelMode, Value::Map contents) {
    TrackingManager::level = level;
    TrackingManager::levelMode = levelMode;
    TrackingManager::SendEvent(name, std::move(contents));
}

// A level's start, continuation and end give it as text, and again as the value.
Value::Map LevelPlay(int level, Text levelMode, std::optional<int> score, int attemptNum, const Value::Map& more = {}) {
    Value::Map contents{{"level", std::to_string(level)},
                        {"value", level},
                        {"level_mode", OrAbsent(levelMode)},
                        {"level_score", OrAbsent(score)},
                        {"attempt_num", attemptNum}};
    // The additions are written last and by assignment, so one that shares a name with a basic
    // parameter would replace it.
    for (const auto& [key, value] : more) contents[key] = value;
    return contents;
}

// The smaller set for fail and restart: the level is a number here and there is no "value", so the
// two builders can't be swapped without changing the events.
Value::Map LevelAttempt(int level, Text levelMode, int attemptNum, std::optional<int> score) {
    return {{"level", level},
            {"level_mode", OrAbsent(levelMode)},
            {"attempt_num", attemptNum},
            {"level_score", OrAbsent(score)}};
}

// The texts go in directly and not through OrAbsent, so an empty source is sent as an empty text.
Value::Map CurrencyChange(int64_t value, Text currency, Text source, Text sourceContent) {
    return {
        {"value", value}, {"virtual_currency_name", currency}, {"source", source}, {"source_content", sourceContent}};
}

Value::Map AdPlace(Text adNetwork, Text placement) {
    return {{"ad_network", OrAbsent(adNetwork)}, {"placement", OrAbsent(placement)}};
}

// Sends the network and placement twice: as parameters for vendors that read those, and in the
// event's ads member along with the format and action.
void SendAdsEvent(const char* name, TrackingAdsEvent ads, Text context = {}) {
    // The parameters are built while ads is intact, as its strings are moved into the event below.
    Value::Map contents = AdPlace(ads.adsNetwork, ads.placement);
    // A report without a context passes the empty default, which removes the parameter.
    contents["context"] = OrAbsent(context);
    TrackingManager::SendEvent({.name = name, .contents = std::move(contents), .ads = std::move(ads)});
}

// Shared by the good and the error report of an impression, so that both name its source in the
// same way.
Value::Map AdSource(const Impression& impression) {
    return {{"ad_platform", OrAbsent(impression.adNetwork)},
            {"medium", OrAbsent(impression.medium)},
            {"ad_source", OrAbsent(impression.adsSource)},
            {"ad_unit_name", OrAbsent(impression.adUnitName)},
            {"ad_format", OrAbsent(impression.adFormat)}};
}

// Gives the mediation's format names one vocabulary: "LEADER" counts as "banner" and "REWARDED"
// becomes "rewarded_video". A name it doesn't know, such as "NATIVE", passes through unchanged,
// and so does an empty one.
std::string SdkFormat(Text adFormat) {
    if (adFormat == "INTER") return "interstitial";
    if (adFormat == "BANNER" || adFormat == "LEADER") return "banner";
    return adFormat == "REWARDED" ? "rewarded_video" : adFormat;
}

// NaN and the infinities get fixed spellings. Other values use the shortest digits that read back
// as the same double, so the odd amount can be studied exactly.
std::string RoundTripText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

} // namespace

void TrackingManager::OnBootStep(int step) {
    SendEvent("boot_step", {{"step", step}});
}

void TrackingManager::OnBootCompleted() {
    SendEvent("boot_completed");
}

void TrackingManager::OnFirstLoginDay() {
    // The stored key must stay as it is: under another name the count of existing players would
    // start over.
    const int day = CountOneMore("zeltoscore_played_day");
    // The first day only sets the counter to 1 and sends nothing. The second call sends day 2.
    if (day >= 2 && day <= LastReportedDay) SendEvent("day_play", {{"day", day}});
}

void TrackingManager::OnMatchFinished() {
    const int count = CountOneMore("zeltoscore_match_count");
    // Unlike the days, matches are reported from the first one on.
    if (count <= LastReportedMatch) SendEvent("match_finished", {{"count", count}});
}

void TrackingManager::OnAuthSuccess() {
    SendEvent("auth_success");
}

void TrackingManager::OnAuthRequired() {
    SendEvent("auth_required");
}

void TrackingManager::OnAuthFailed() {
    SendEvent("auth_failed");
}

void TrackingManager::OnTutorialBegin(Text trackingId) {
    SendEvent("tutorial_begin", {{"tutorial_id", OrAbsent(trackingId)}});
}

void TrackingManager::OnTutorialCompleted(Text trackingId) {
    SendEvent("tutorial_complete", {{"tutorial_id", OrAbsent(trackingId)}});
}

void TrackingManager::OnTutorialSkipped(Text trackingId, Text step) {
    SendEvent("tutorial_skip", {{"tutorial_id", OrAbsent(trackingId)}, {"step", OrAbsent(step)}});
}

void TrackingManager::OnTutorialSkipped(Text trackingId, int step) {
    // The text is never empty, so a numbered step is always present, step 0 included.
    OnTutorialSkipped(trackingId, std::to_string(step));
}

void TrackingManager::OnTutorialStepCompleted(Text trackingId, Text step) {
    SendEvent("tutorial_step", {{"tutorial_id", OrAbsent(trackingId)}, {"step", OrAbsent(step)}});
}

void TrackingManager::OnTutorialStepCompleted(Text trackingId, int step) {
    // Goes through the text form, so step 3 arrives as "3" whichever overload was called.
    OnTutorialStepCompleted(trackingId, std::to_string(step));
}

void TrackingManager::OnLevelStart(int level, Text levelMode, int attemptNum, std::optional<int> score) {
    // LevelPlay takes the score before the attempt number, the reverse of the order in the public
    // reports.
    SendLevelEvent("level_start", level, levelMode, LevelPlay(level, levelMode, score, attemptNum));
}

void TrackingManager::OnLevelContinue(int level, Text levelMode, int attemptNum, Text itemUsed, Text phase,
                                      std::optional<int> score, Text loseCause) {
    // All three are optional in effect: an empty phase, item or cause is null here and gone after
    // routing.
    const Value::Map more{
        {"phase", OrAbsent(phase)}, {"item_used", OrAbsent(itemUsed)}, {"lose_cause", OrAbsent(loseCause)}};
    SendLevelEvent("level_continue", level, levelMode, LevelPlay(level, levelMode, score, attemptNum, more));
}

void TrackingManager::OnLevelEnd(int level, Text levelMode, int attemptNum, const LevelResult& result) {
    // The numbers and the win flag go in unconditionally, so a lost level sends win as false. Only
    // the cause of the loss can be absent.
    const Value::Map more{
        {"action_num", result.actionNum},
        {"continue_num", result.continueNum},
        {"use_item_num", result.useItemNum},
        {"play_time", result.playTime},
        {"remain_item", result.remainItem},
        {"remain_move", result.remainMove},
        {"remain_space", result.remainSpace},
        {"remain_time", result.remainTime},
        {"win", result.win},
        {"lose_cause", OrAbsent(result.loseCause)},
    };
    // Score and attempt number are both plain ints here, so exchanging them would still compile.
    SendLevelEvent("level_end", level, levelMode, LevelPlay(level, levelMode, result.score, attemptNum, more));
}

void TrackingManager::OnLevelFail(int level, Text levelMode, int attemptNum, std::optional<int> score) {
    // The event is built by LevelAttempt, but the level and mode are remembered just as for a
    // start.
    SendLevelEvent("level_fail", level, levelMode, LevelAttempt(level, levelMode, attemptNum, score));
}

void TrackingManager::OnLevelRestart(int level, Text levelMode, int attemptNum, std::optional<int> score) {
    SendLevelEvent("level_restart", level, levelMode, LevelAttempt(level, levelMode, attemptNum, score));
}

void TrackingManager::OnEarnCurrency(int64_t value, Text currency, Text source, Text sourceContent) {
    // The value is passed with the sign it came with. The event's name, not the sign, tells
    // earning from spending.
    SendEvent("earn_virtual_currency", CurrencyChange(value, currency, source, sourceContent));
}

void TrackingManager::OnSpendCurrency(int64_t value, Text currency, Text source, Text sourceContent) {
    SendEvent("spend_virtual_currency", CurrencyChange(value, currency, source, sourceContent));
}

void TrackingManager::OnEnterView(Text view) {
    // Set before the event is sent. The event names its view itself, so the default matters for
    // those that follow: after entering "shop", a click also carries view "shop".
    SetDefaultEventParameters("view", view);
    SendEvent("enter_view", {{"view", view}});
}

void TrackingManager::OnOpenPopup(Text name) {
    SendEvent("open_popup", {{"popup", name}});
}

void TrackingManager::OnButtonClick(Text category, Text name) {
    SendEvent("btn_click", {{"category", category}, {"name", name}});
}

void TrackingManager::OnAppOpenAdShow() {
    SendEvent("appopen_ad");
}

void TrackingManager::OnAppOpenAdNoFill(Text adNetwork, Text placement) {
    // Carries the place as parameters but no ads member, so a vendor that looks for ad details
    // there finds none.
    SendEvent("appopen_ad_no_fill", AdPlace(adNetwork, placement));
}

void TrackingManager::OnInterstitialShow(Text adNetwork, Text placement, Text context) {
    // The braces fill TrackingAdsEvent by position: format, action, network, placement. The last
    // two are both strings, so exchanging them would go unnoticed by the compiler.
    SendAdsEvent("interstitial", {AdFormat::INTERSTITIAL, AdsAction::Show, adNetwork, placement}, context);
}

void TrackingManager::OnInterstitialLoad(Text adNetwork, Text placement) {
    SendAdsEvent("interstitial_load", {AdFormat::INTERSTITIAL, AdsAction::Loaded, adNetwork, placement});
}

void TrackingManager::OnInterstitialClick(Text adNetwork, Text placement) {
    // No context is passed, so the click event lacks the parameter that the show event can have.
    SendAdsEvent("interstitial_click", {AdFormat::INTERSTITIAL, AdsAction::Click, adNetwork, placement});
}

void TrackingManager::OnInterstitialLoadFailed(Text adNetwork, Text placement) {
    SendAdsEvent("interstitial_load_fail", {AdFormat::INTERSTITIAL, AdsAction::LoadFailed, adNetwork, placement});
}

void TrackingManager::OnInterstitialNoFill() {
    SendEvent("interstitial_no_fill");
}

void TrackingManager::OnBannerShow(Text adNetwork, Text placement) {
    // The bare name "banner" is the show event, and load and failure add a suffix. The other ad
    // formats follow the same pattern.
    SendAdsEvent("banner", {AdFormat::BANNER, AdsAction::Show, adNetwork, placement});
}

void TrackingManager::OnBannerLoad(Text adNetwork, Text placement) {
    SendAdsEvent("banner_load", {AdFormat::BANNER, AdsAction::Loaded, adNetwork, placement});
}

void TrackingManager::OnBannerLoadFailed(Text adNetwork, Text placement) {
    SendAdsEvent("banner_load_fail", {AdFormat::BANNER, AdsAction::LoadFailed, adNetwork, placement});
}

void TrackingManager::OnBannerNoFill() {
    SendEvent("banner_no_fill");
}

void TrackingManager::OnRewardAdsLoad(Text adNetwork, Text placement) {
    SendAdsEvent("rewarded_load", {AdFormat::REWARDED, AdsAction::Loaded, adNetwork, placement});
}

void TrackingManager::OnRewardAdsLoadFailed(Text adNetwork, Text placement) {
    SendAdsEvent("rewarded_load_fail", {AdFormat::REWARDED, AdsAction::LoadFailed, adNetwork, placement});
}

void TrackingManager::OnRewardAdsClick(Text adNetwork, Text placement, Text context) {
    SendAdsEvent("rewarded_click", {AdFormat::REWARDED, AdsAction::Click, adNetwork, placement}, context);
}

void TrackingManager::OnRewardAdsShow(Text adNetwork, Text placement, Text context) {
    SendAdsEvent("rewarded", {AdFormat::REWARDED, AdsAction::Show, adNetwork, placement}, context);
}

void TrackingManager::OnRewardAdsComplete(Text adNetwork, Text placement, Text context) {
    // Complete means that the reward was received, and the action says so. Leaving early is
    // reported by OnRewardAdsCanceled instead.
    SendAdsEvent("rewarded_complete", {AdFormat::REWARDED, AdsAction::RewardReceived, adNetwork, placement}, context);
}

void TrackingManager::OnRewardAdsCanceled(Text adNetwork, Text placement, Text context) {
    SendAdsEvent("rewarded_cancel", {AdFormat::REWARDED, AdsAction::Canceled, adNetwork, placement}, context);
}

void TrackingManager::OnRewardAdsNoFill() {
    SendEvent("rewarded_no_fill");
}

void TrackingManager::OnRewardInterShow(Text adNetwork, Text placement, Text context) {
    // Rewarded interstitials have their own format and event names, so they don't mix with the
    // counts of rewarded or interstitial ads.
    SendAdsEvent("reward_inter", {AdFormat::RWD_INTER, AdsAction::Show, adNetwork, placement}, context);
}

void TrackingManager::OnRewardInterShowComplete(Text adNetwork, Text placement) {
    SendAdsEvent("reward_inter_complete", {AdFormat::RWD_INTER, AdsAction::RewardReceived, adNetwork, placement});
}

void TrackingManager::OnRewardInterCancel(Text adNetwork, Text placement, Text context) {
    SendAdsEvent("reward_inter_cancel", {AdFormat::RWD_INTER, AdsAction::Canceled, adNetwork, placement}, context);
}

void TrackingManager::OnRewardInterNoFill() {
    SendEvent("reward_inter_no_fill");
}

void TrackingManager::OnNativeShow() {
    SendEvent("native");
}

void TrackingManager::OnNativeLoadFailed(Text adNetwork, Text placement) {
    // A plain event with the place as parameters. Unlike the banner's load failure, it has no ads
    // member.
    SendEvent("native_load_failed", AdPlace(adNetwork, placement));
}

void TrackingManager::OnNativeNoFill() {
    SendEvent("native_no_fill");
}

bool TrackingManager::IsBadImpressionRevenue(double value) {
    // Written as a negated range because comparisons with NaN are false: NaN fails the range and
    // comes out as bad. Testing value < 0 || value > 10 would let it through. Both ends, 0 and 10,
    // are accepted.
    return !(value >= 0 && value <= MostRevenuePerImpression);
}

void TrackingManager::OnAdsImpress(const Impression& impression) {
    // Comes before the revenue check, so an ignored impression causes no error event either.
    if (TrackingConfig::Ins().ignoreGAMAdImpression && impression.adsSource == "admanager") return;
    // A bad amount ends here: it reaches neither the revenue events nor the listeners.
    if (IsBadImpressionRevenue(impression.value)) return OnAdRevenueError(impression);
    Value::Map contents = AdSource(impression);
    contents["currency"] = OrAbsent(impression.currency);
    contents["value"] = impression.value;
    SendEvent("ad_impression", std::move(contents));
    // The second event for the same impression, with the translated format and the current level.
    OnAdRevenueSdk(impression.adFormat, impression.currency, impression.value);
    // Listeners run last and get the untouched impression, with its original format name.
    onMediatedRevenue(impression);
}

// The amount goes out as text under "raw_value" and not as a number under "value", which keeps an
// implausible figure apart from real revenue and lets NaN or infinity be written at all.
void TrackingManager::OnAdRevenueError(const Impression& impression) {
    Value::Map contents = AdSource(impression);
    contents["raw_value"] = RoundTripText(impression.value);
    contents["raw_currency"] = OrAbsent(impression.currency);
    SendEvent("ad_revenue_error", std::move(contents));
}

void TrackingManager::OnAdRevenueSdk(Text adFormat, Text currency, double value) {
    // Level and mode are the remembered statics, since an ad doesn't know its level. With no level
    // report yet they are 1 and "Normal".
    SendEvent("ad_revenue_sdk", {{"ad_format", OrAbsent(SdkFormat(adFormat))},
                                 {"level", level},
                                 {"level_mode", levelMode},
                                 {"value", value},
                                 {"currency", OrAbsent(currency)}});
}

void TrackingManager::OnAdRevenueSdkError(Text adFormat, Text currency, double value) {
    // The format stays as the network gave it: "INTER" is sent as "INTER", where the good report
    // would say "interstitial".
    SendEvent("ad_revenue_sdk_error", {{"level", level},
                                       {"level_mode", levelMode},
                                       {"ad_format", OrAbsent(adFormat)},
                                       {"value", value},
                                       {"currency", OrAbsent(currency)}});
}

void TrackingManager::OnAdmobAdRevenue(const Impression& impression, int precision) {
    // Above the limit only the error event is sent, and the listeners aren't called.
    if (impression.value > MostAdmobRevenue) {
        return OnAdRevenueSdkError(impression.adFormat, impression.currency, impression.value);
    }
    SendEvent("admob_ad_revenue", {{"valuemicros", impression.value},
                                   {"currency", OrAbsent(impression.currency)},
                                   {"precision", precision},
                                   {"adunitid", OrAbsent(impression.adUnitName)},
                                   {"network", "admob_native"}});
    // Uses the same event as mediated impressions, so "ad_revenue_sdk" gathers the revenue of both
    // paths.
    OnAdRevenueSdk(impression.adFormat, impression.currency, impression.value);
    // A separate event from onMediatedRevenue, so a listener can treat the two sources differently
    // and has to subscribe to both to see all revenue.
    onAdmobRevenue(impression);
}

void TrackingManager::OnIAPPurchaseStart(Text productId) {
    SendEvent("iap_start", {{"productId", OrAbsent(productId)}});
}

void TrackingManager::OnIAPPurchaseFailed(Text productId) {
    SendEvent("iap_failed", {{"productId", OrAbsent(productId)}});
}

void TrackingManager::OnFirstIAPPurchased() {
    // Keeps no count of its own: the caller decides which purchase is the first.
    SendEvent("in_app_purchase_1");
}

// The price goes as a number, which the analytics service sums as revenue: as text it would count for nothing.
void TrackingManager::OnIAPPurchased(double price, Text currency, int quantity, Text productId, Text rewardId) {
    // The price appears under both "revenue" and "value", and the two must stay equal. It is
    // passed on without being multiplied by the quantity, and the level and mode are those of the
    // last level report.
    SendEvent("iap_sdk", {{"revenue", price},
                          {"currency", OrAbsent(currency)},
                          {"quantity", quantity},
                          {"content_id", OrAbsent(productId)},
                          {"receipt_id", "1"},
                          {"reward_id", OrAbsent(rewardId)},
                          {"level", level},
                          {"level_mode", levelMode},
                          {"value", price}});
}

} // namespace zelto::tracking
