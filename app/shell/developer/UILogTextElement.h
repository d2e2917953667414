// One line of the log console.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "framework/core/definitions/records/BaseUIData.h"

inline namespace engine {
class Label;
} // namespace engine

// Holds the plain message; the colour is added only when a row is drawn.
struct LogTextElement {
    std::string message;
    LogLevel type = LogLevel::Info;
    // Formatted when the line arrives, so rebuilding the rows doesn't alter it.
    std::string timeString;
};

class UILogTextElement : public zelto::BaseUIData<LogTextElement> {
public:
    void SetData(const LogTextElement& entry) override;

    void Describe(Fields& f) override;

    // Public because the console sets its font size.
    Ref<Label> logText;
};
