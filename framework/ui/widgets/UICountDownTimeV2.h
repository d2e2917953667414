// A countdown with a pattern of its own for each magnitude. Parts of a second are cut.
#pragma once

#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {

class UICountDownTimeV2 : public UICountDownTime {
public:
    void Describe(Fields& f) override;

protected:
    std::string ToTimeFormat(float time) const override;

private:
    // d, h, m and s are the parts, padded to as many digits as they are repeated. A backslash quotes a character.
    std::string daysFormat = R"(d\d\ hh\:mm\:ss)";
    std::string hoursFormat = R"(hh\:mm)";
    std::string minutesFormat = R"(mm\:ss)";
    std::string secondsFormat = R"(mm\:ss)";
};

} // namespace zelto
