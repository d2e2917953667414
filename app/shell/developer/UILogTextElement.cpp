/*
 * Fills a row with the entry's time in brackets, then the message inside a colour tag chosen by
 * its level.
 */
#include "app/shell/developer/UILogTextElement.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace {

const char* ColourOf(LogLevel level) {
    if (level == LogLevel::Info) return "white";
    // Whatever is neither Info nor Warning is shown red.
    return level == LogLevel::Warning ? "yellow" : "red";
}

} // namespace

REGISTER_CLASS(UILogTextElement);

void UILogTextElement::SetData(const LogTextElement& entry) {
    logText->SetText(fmt::format("[{}] <color={}>{}</color>", entry.timeString, ColourOf(entry.type), entry.message));
}

void UILogTextElement::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("logText", logText);
}
