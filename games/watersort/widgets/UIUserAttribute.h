// One of the player's texts, such as the name, between a prefix and a suffix; it refreshes itself when the text
// changes.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"

inline namespace engine {
class Label;
} // namespace engine

namespace CoreKavo {

class UIUserAttribute : public Component, public zelto::IObserver {
public:
    void OnNotify(zelto::IObservable& data, const zelto::Scopes& scopes) override;
    void Describe(Fields& f) override;
    void ToggleTextMode();

    zelto::UserAttributeId attribute = -1;
    // Writes `tmpText` when set and present, else `legacyText`.
    bool useTextMeshPro = true;
    Ref<Label> legacyText;
    Ref<Label> tmpText;
    std::string prefix;
    std::string suffix;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace CoreKavo
