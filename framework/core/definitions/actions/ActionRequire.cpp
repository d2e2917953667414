/*
 * Tests a reported action against what is asked for. ActionRequires tries its alternatives, each
 * ActionDetail tests its three parameters, and each ActionParam compares one argument by the rule
 * for its type. The tests don't read the counts.
 */
#include "framework/core/definitions/actions/ActionRequire.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace zelto {

void ActionParam::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("content", content);
    f.Optional("enumType", enumType);
}

bool ActionParam::Satify(int value) const {
    if (type == ActionParamType::None) return true;
    // Comes before the wildcard test, so NoId gets no special treatment as a number. With content
    // 5, a value of 4 fails and 5 passes.
    if (type == ActionParamType::IntValue) return value >= content;
    return value == content || value == NoId || content == NoId;
}

void ActionDetail::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("actionParams", actionParams);
}

bool ActionDetail::Satify(const ActionData& actionData) const {
    const auto& [first, second, third] = actionParams;
    return first.Satify(actionData.arg1) && second.Satify(actionData.arg2) && third.Satify(actionData.arg3);
}

void ActionRequire::Describe(Fields& f) {
    f.Optional("action", action);
    f.Optional("count", count);
}

void ActionRequires::Describe(Fields& f) {
    f.Optional("actions", actions);
    f.Optional("count", count);
}

bool ActionRequires::Satify(const ActionData& actionData) const {
    // Stops at the first alternative that matches. An empty list matches no action.
    return std::ranges::any_of(actions, [&](const ActionDetail& action) { return action.Satify(actionData); });
}

} // namespace zelto
