// What a quest asks of the player's actions. Matching looks at arguments only: the caller selects by action id.
#pragma once

#include "framework/core/definitions/actions/ActionDefinition.h"

namespace zelto {

struct ActionParam {
    void Describe(Fields& f);
    // An IntValue is a minimum. For ids, -1 on either side matches anything.
    bool Satify(int value) const;

    ActionParamType type = ActionParamType::None;
    int content = 0;
    std::string enumType; // the member's name, for an Enum argument
};

struct ActionDetail {
    ActionDetail() = default;
    explicit ActionDetail(const ActionDefinition& definition) : id(definition.id) {}

    void Describe(Fields& f);
    bool Satify(const ActionData& actionData) const;

    int id = NoId;
    std::array<ActionParam, ActionArgumentCount> actionParams;
};

struct ActionRequire {
    void Describe(Fields& f);
    bool Satify(const ActionData& actionData) const { return action.Satify(actionData); }

    ActionDetail action;
    int count = 1;
};

// Met by any one of several actions.
struct ActionRequires {
    void Describe(Fields& f);
    bool Satify(const ActionData& actionData) const;

    std::vector<ActionDetail> actions;
    int count = 1;
};

} // namespace zelto
