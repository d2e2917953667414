// One of the player's stats as a short number between a prefix and a suffix, which may be text keys; it refreshes
// itself when the stat changes.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"

inline namespace engine {
class Label;
} // namespace engine

namespace CoreKavo {

class UIUserStatExt : public Component, public zelto::IObserver {
public:
    void OnNotify(zelto::IObservable& data, const zelto::Scopes& scopes) override;
    void Describe(Fields& f) override;
    void UpdateText(const std::string& statValue);

    zelto::UserStatId stat = -1;
    bool spaceSeparator = false;
    std::string prefix;
    std::string suffix;
    int digit = 6;
    int precision = 0;
    Ref<Label> target;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace CoreKavo
