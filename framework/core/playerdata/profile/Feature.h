// Whether one feature of the app is still locked for this player.
#pragma once

#include <string>

#include "engine/content/Record.h"

namespace zelto {

struct FeatureConfig;

class Feature : public Record {
public:
    Feature() = default;
    explicit Feature(const FeatureConfig& config);

    int Id() const { return id; }
    bool Locked() const { return locked; }
    bool Unlocked() const { return !locked; }
    // Null when it has left the catalogue.
    const FeatureConfig* Config() const;
    // Its name, which is its scope on the profile.
    std::string ToString() const;

    void Unlock();

    void Describe(Fields& f) override;

private:
    int id = 0;
    bool locked = false;
};

} // namespace zelto
