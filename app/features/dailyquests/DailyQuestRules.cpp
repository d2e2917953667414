/*
 * Interprets the quest catalogue for the daily quests. Each question about a quest first turns its
 * single or multiple actions into one list, then reads the actions' parameters by position: game,
 * play mode, day. A weekday can be given as text or as a number, and some callers accept just the
 * text. The rest turns names and dates into sort numbers and keys.
 */
#include "app/features/dailyquests/DailyQuestRules.h"

#include "app/shell/modes/GameModeRemoteConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/progression/quests/QuestGroup.h"

namespace Feature::DailyQuest {
namespace {

using namespace zelto;

// The span points into the quest, so it must not outlive it. A single action with NoId gives an
// empty span, which spares callers a separate check.
std::span<const ActionDetail> ActionsOf(const QuestDetail& quest) {
    if (quest.useMultiActions) return quest.anyOf.actions;
    return {&quest.require.action, quest.require.action.id == NoId ? 0u : 1u};
}

const ActionParam& ParameterOf(const ActionDetail& action, QuestParameter parameter) {
    return action.actionParams[static_cast<size_t>(parameter)];
}

// -1 stands for a parameter that isn't set, which keeps it apart from a real content of 0.
int ContentOf(const ActionDetail& action, QuestParameter parameter) {
    const ActionParam& param = ParameterOf(action, parameter);
    return param.type == ActionParamType::None ? -1 : param.content;
}

// Casting accepts any number, so the enum's name serves as the range check: a number without a
// named day gives nothing.
std::optional<DayOfWeek> DayNumbered(int number) {
    const auto day = static_cast<DayOfWeek>(number);
    return EnumName(day).empty() ? std::nullopt : std::optional(day);
}

// Looks at all the parameters, not just the Day one. The text may be a number or a day's name;
// text that gives no day is passed over and the search goes on.
std::optional<DayOfWeek> DayInText(const ActionDetail& action) {
    for (const ActionParam& param : action.actionParams) {
        if (param.type != ActionParamType::Enum) continue;
        const std::optional<int> number = ParseInt(param.enumType);
        if (const auto day = number ? DayNumbered(*number) : ParseEnum<DayOfWeek>(param.enumType)) return day;
    }
    return std::nullopt;
}

// Text wins over the number stored in the Day parameter, which is the last resort.
std::optional<DayOfWeek> TryGetDayOfWeek(const ActionDetail& action) {
    if (const std::optional<DayOfWeek> day = DayInText(action)) return day;
    const ActionParam& param = ParameterOf(action, QuestParameter::Day);
    return param.type == ActionParamType::Enum ? DayNumbered(param.content) : std::nullopt;
}

// Deal counts as enabled without asking the remote config.
bool IsActionGameModeEnabled(const ActionDetail& action) {
    const auto mode = static_cast<GameModeEnum>(ContentOf(action, QuestParameter::GameMode));
    return mode == GameModeEnum::Deal || GameModeRemoteConfig::IsModeEnabled(mode);
}

} // namespace

const ActionDetail* GetQuestAction(const QuestDetail& quest) {
    return ActionsOf(quest).empty() ? nullptr : ActionsOf(quest).data();
}

int GetActionParamContent(const QuestDetail& quest, QuestParameter parameter) {
    const ActionDetail* action = GetQuestAction(quest);
    return action ? ContentOf(*action, parameter) : -1;
}

// The period must be exactly one day: a refresh every 7 days doesn't qualify, nor does a group
// that refreshes on something other than time.
bool IsDailyPeriod(const QuestGroupDetail& group) {
    const QuestRefreshConfig& refresh = group.refreshConfig;
    return refresh.type == QuestRefeshType::OnTime && refresh.period.type == PeriodType::Day &&
           refresh.period.duration == 1;
}

bool IsDailyQuest(const Quest& quest) {
    const auto group = quest.Detail() ? quest.QuestGroup() : nullptr;
    return group && group->Detail() && IsDailyPeriod(*group->Detail());
}

std::optional<DayOfWeek> WeekdayOfGroup(const QuestGroupDetail& group) {
    for (const QuestDetail* quest : QuestAsset::Ins()->Quests()) {
        if (quest->groupId != group.id) continue;
        for (const ActionDetail& action : ActionsOf(*quest)) {
            if (const std::optional<DayOfWeek> day = TryGetDayOfWeek(action)) return day;
        }
    }
    return std::nullopt;
}

// Stricter than WeekdayOfGroup: a quest whose day is stored just as a number can give its group a
// weekday and still fail here.
bool HasDayOfWeekRequirement(const QuestDetail& quest) {
    return std::ranges::any_of(ActionsOf(quest),
                               [](const ActionDetail& action) { return DayInText(action).has_value(); });
}

// One enabled action is enough for a quest with several. A quest without actions counts as
// disabled, since there is nothing to match.
bool IsQuestGameModeEnabled(const QuestDetail& quest) {
    return std::ranges::any_of(ActionsOf(quest), IsActionGameModeEnabled);
}

int GetDisplayNameOrder(const QuestDetail& quest) {
    constexpr std::string_view Digits = "0123456789";
    std::string_view name = quest.displayName;
    // Without a digit the search gives npos, and the minimum cuts that to the name's length,
    // leaving an empty text. "Open 20 cases in Deal" becomes "20 cases in Deal", and then 20.
    name.remove_prefix(std::min(name.find_first_of(Digits), name.size()));
    return ParseInt(name.substr(0, name.find_first_not_of(Digits))).value_or(std::numeric_limits<int>::max());
}

// Saved data compares these keys as text, so a new format would make a stored key look like
// another day.
std::string ToDateKey(DateTime date) {
    return date.Format("yyyy_MM_dd");
}

std::string TodayKey() {
    return ToDateKey(Calendar::Now());
}

std::string FormatString(std::string_view text) {
    std::vector<std::string> pieces = Split(text, ' ');
    for (std::string& piece : pieces) piece = ToLower(Trim(piece));
    return Join(pieces, "_");
}

} // namespace Feature::DailyQuest
