/*
 * Supplies the player tests with catalogues and a fake deadline server. The constructor writes the
 * catalogues as text, and TurnServicesOn picks the services profile and points three cloud hooks
 * at Push, Get and Gets. Their answers take a frame and give seconds left, not dates. The
 * fixture's flags decide whether they fail, so a test can break or restore the server between
 * calls.
 */
#include "tests/framework/core/playerdata/PlayerWorld.h"

#include "engine/core/time/Calendar.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hooks/CloudHooks.h"

namespace zelto {

// Registered because the item catalogue refers to the class by its name as text.
REGISTER_CLASS(Gadget);

PlayerWorld::PlayerWorld() {
    // The ids here and in the catalogues below have to match the Id enum in the header, where
    // unnumbered entries count on from the last: Lives is 11 and Rank 23.
    SetCatalogue("GameDefinitionAsset", R"(
currencies:
  - {id: 10, name: Cash, maxValue: 1000000000}
  - {id: 11, name: Lives, initialValue: 20, maxValue: 100, growOverTime: true, growMaxValue: 20, growPeriod: 600}
features: [{id: 60, name: Shop, locked: true, unlockConditionId: 70, description: Later}]
events: [{id: 1, name: GoToA}, {id: 2, name: GoToB}])");
    SetCatalogue("UserPropertyAsset", R"(
properties:
  stats: [{id: 20, name: Level}, {id: 21, name: Xp}, {id: 22, name: Luck, type: Float, initValue: 0.5},
          {id: 23, name: Rank, safe: true}]
  attributes: [{id: 1, name: UserId, sync: false}, {id: 2, name: Name}])");
    SetCatalogue("ItemAsset", R"(
definitions:
  - {id: 1, name: Gadget, unlockedByProgress: true, stats: [{id: 50, name: Power, savable: true, distinct: true}]}
items:
  - {id: 30, name: Hammer, definitionId: 1, initAmount: 8, capacity: 10, unlockContentId: 80}
  - {id: 31, name: Drill, definitionId: 1, active: false}
  - {id: 32, name: Sword, definitionId: 1})");
    SetCatalogue("ChestAsset", "chests: [{id: 40, name: Box, content: {currencies: [{contentId: 10, amount: 7}]}}]");
    // Hammer's unlockContentId leads to content 80, which needs condition 70: stat 20, Level, at
    // 5.
    SetCatalogue("UnlockContentAsset", R"(
groups: [{id: 20, name: Level, statId: 20}]
datas: [{id: 70, name: Level five, groupId: 20, statId: 20, requireValue: 5}]
unlockContents: [{id: 80, name: Hammer, conditionId: 70, contentId: 30}])");
}

void PlayerWorld::SetCatalogue(const std::string& name, const std::string& fields) {
    AddContent("framework/core/" + name + ".asset.yaml", "class: zelto." + name + "\n" + fields);
}

void PlayerWorld::PassTime(double seconds) {
    // No frame runs here, so work that waits for the loop happens only once the test lets it run.
    Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(seconds));
}

void PlayerWorld::TurnServicesOn() {
    // A fatal assertion leaves just this function, and it needs one that returns void. That is why
    // a derived fixture's constructor can call this but couldn't assert directly.
    ASSERT_TRUE(GlobalConfig::Ins()->ChooseProfile("services"));
    GlobalConfig::Ins()->SelectProfile();
    // The hooks capture this, so they may be called only while the fixture is alive.
    CloudHooks::pushDeadline = [this](std::string, int id, PeriodConfig period) { return Push(id, period); };
    CloudHooks::getDeadline = [this](std::string, int id) { return Get(id); };
    CloudHooks::getDeadlines = [this](std::string) { return Gets(); };
}

Task<double> PlayerWorld::Push(int id, PeriodConfig period) {
    // The flags are read after the wait, so a test can change the server's state while a request
    // is under way.
    co_await NextFrame();
    if (!isServerUp || !takesPushes) throw std::runtime_error("Server down");
    // Days end at a midnight: one day from 15:30 is the next 00:00. For other types the duration
    // is taken as seconds from now.
    serverDeadlines[id] = period.type == PeriodType::Day ? Calendar::Today().AddDays(period.duration)
                                                         : Calendar::Now().AddSeconds(period.duration);
    co_return serverDeadlines[id].SecondsSince(Calendar::Now());
}

Task<double> PlayerWorld::Get(int id) {
    // Counted before the wait and the failure check, so failed requests count too.
    ++serverGets;
    co_await NextFrame();
    if (!isServerUp) throw std::runtime_error("Server down");
    // An unknown id gives -1, a time already past. Testing with contains first keeps the lookup
    // from adding an entry.
    co_return serverDeadlines.contains(id) ? serverDeadlines[id].SecondsSince(Calendar::Now()) : -1;
}

Task<std::optional<std::map<int, double>>> PlayerWorld::Gets() {
    co_await NextFrame();
    // A failure is an empty answer here, whereas Push and Get throw. These calls aren't counted in
    // serverGets.
    if (!isServerUp) co_return std::nullopt;
    std::map<int, double> answer;
    for (const auto& [id, time] : serverDeadlines) answer[id] = time.SecondsSince(Calendar::Now());
    co_return answer;
}

} // namespace zelto
