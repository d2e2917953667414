/*
 * Takes status messages by name, translates them and puts them on a label. The tick handler
 * redraws the same text with a changing number of dots, so both paths share the text and the dot
 * count.
 */
#include "framework/services/boot/BootStatusNode.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/StringExt.h"
#include "framework/core/timing/TickInterval.h"
#include "framework/services/boot/BootMessages.h"

namespace zelto {
namespace {

constexpr size_t MaxDots = 3;

} // namespace

REGISTER_CLASS(BootStatusNode);

void BootStatusNode::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("statusEvent", statusEvent);
    f.Optional("statusText", statusText);
    f.Optional("useDotAnim", useDotAnim);
}

void BootStatusNode::OnStart() {
    // The label may still be inactive here, as OnMessage switches it on, so the search has to
    // include inactive ones.
    if (!statusText) statusText = GetNode().GetInChildren<Label>(Search::IncludeInactive);
    EventMessage::On(statusEvent).Add(this, &BootStatusNode::OnMessage);
    if (useDotAnim) GetNode().GetOrAdd<TickInterval>()->onTick.Add(this, &BootStatusNode::OnTick);
}

void BootStatusNode::OnMessage(const EventMessage& message) {
    statusText->SetActive(true);
    SetStatus(message.content);
}

void BootStatusNode::SetStatus(const std::string& content) {
    text = StringExt::ToLocalized(content);
    dot = 0;
    statusText->SetText(text);
}

void BootStatusNode::OnTick() {
    if (text.empty()) return;
    statusText->SetText(text + std::string(dot, '.'));
    // Runs through 0, 1, 2, 3 and back to 0, so every fourth tick shows the bare text.
    dot = (dot + 1) % (MaxDots + 1);
}

} // namespace zelto
