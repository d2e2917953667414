/*
 * Works out how an ad unit behaves and schedules the answers to its requests. For fills a script
 * from two settings sections, AnswerLoad picks a callback by it, and AnswerLater hands that
 * callback to a coroutine that waits in unscaled time.
 */
#include "platform/ads/local/AdScript.h"

#include "engine/core/async/Task.h"
#include "platform/storage/Settings.h"

namespace platform {
namespace {

constexpr int NoFillCode = 204;

void Apply(AdScript& script, const Value& settings) {
    script.fill = settings["fill"].AsBool(script.fill);
    script.silent = settings["silent"].AsBool(script.silent);
    script.failShow = settings["failShow"].AsBool(script.failShow);
    script.delay = settings["delay"].AsFloat(script.delay);
    script.revenue = settings["revenue"].AsDouble(script.revenue);
}

Task<> RunAfter(Owner owner, float seconds, std::function<void()> answer) {
    co_await UnscaledSeconds(seconds);
    answer();
}

} // namespace

AdScript AdScript::For(const std::string& adUnit) {
    AdScript script{adUnit};
    Apply(script, Settings::Section("ads.all"));
    Apply(script, Settings::Section("ads.units").GetOr(adUnit));
    return script;
}

void AdScript::AnswerLoad(const Owner& owner, std::function<void()> filled,
                          std::function<void(const AdError&)> missed) const {
    if (silent) return;
    AnswerLater(owner, delay, fill ? filled : [missed] { missed({NoFillCode, "No fill"}); });
}

AdInfo AdScript::Info(std::string format) const {
    return {adUnit, std::move(format), "Local", revenue};
}

void AnswerLater(Owner owner, float seconds, std::function<void()> answer) {
    RunAfter(std::move(owner), seconds, std::move(answer));
}

} // namespace platform
