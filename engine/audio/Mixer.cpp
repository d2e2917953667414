/*
 * Loads the mixer's groups and parameters from content on first use, and turns their decibels into
 * volume factors. Sounds ask for the Gain of their group, which multiplies the levels and
 * parameters from that group up to the topmost one. SetParameter changes the shared desk, so it
 * reaches every group that lists the parameter.
 */
#include "engine/audio/Mixer.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

inline namespace engine {
namespace {

constexpr float DecibelsPerDecade = 20;

struct Group {
    // An earlier group, or none.
    std::string parent;
    float level = 0;
    std::vector<std::string> parameters;

    void Describe(Fields& f) {
        f.Optional("parent", parent);
        f.Optional("level", level);
        f.Optional("parameters", parameters);
    }
};

struct Desk {
    OrderedMap<std::string, Group> groups;
    OrderedMap<std::string, float> parameters;
};

Desk LoadDesk() {
    Desk desk;
    const Document* document = Content::Find("audio/main", "mixer");
    if (!document) return desk;

    Reader reader(Reader::Source::Content);
    for (const auto& [name, authored] : document->Root().Members()) {
        Group group;
        Codec<Group>::Read(group, authored, reader);
        // A parent must already be in the desk, so the groups can't form a loop and Gain's
        // recursion ends. A group that is skipped here takes its children with it.
        const bool hasSoundParent = group.parent.empty() || desk.groups.Contains(group.parent);
        if (!reader.Expect(hasSoundParent, authored, "an earlier group as the parent")) continue;
        // Groups may share a parameter. It starts at 0 decibels, a factor of 1.
        for (const std::string& parameter : group.parameters) desk.parameters.TryAdd(parameter, 0);
        desk.groups.AddNew(name, std::move(group));
    }
    return desk;
}

Desk& TheDesk() {
    static Desk desk = LoadDesk();
    return desk;
}

float GainOf(float decibels) {
    // -20 decibels gives 0.1 and 0 gives 1. At -80 the formula would still leave 0.0001, hence the
    // cut to 0.
    return decibels <= Mixer::SilentDecibels ? 0 : std::pow(10.0f, decibels / DecibelsPerDecade);
}

// Loads a desk of its own and drops it, so the one in use stays untouched.
const ContentCheck checkMixer([] { LoadDesk(); });

} // namespace

float Mixer::Parameter(std::string_view name) {
    return TheDesk().parameters.GetOr(name);
}

void Mixer::SetParameter(std::string_view name, float decibels) {
    if (float* parameter = TheDesk().parameters.Find(name)) *parameter = decibels;
}

bool Mixer::HasGroup(std::string_view group) {
    return TheDesk().groups.Contains(group);
}

float Mixer::Gain(std::string_view name) {
    const Group* group = TheDesk().groups.Find(name);
    // Also ends the walk upwards, at a group without a parent.
    if (!group) return 1;
    float gain = GainOf(group->level) * Gain(group->parent);
    for (const std::string& parameter : group->parameters) gain *= GainOf(Parameter(parameter));
    return gain;
}

} // namespace engine
