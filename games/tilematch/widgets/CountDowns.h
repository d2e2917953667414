// The matching modes' countdowns: "59m 59s" and "1h 00m", with a day format "1d 2h" for long ones; the custom one
// shows a day or more as its whole hours, "26h 3m".
#pragma once

#include "framework/ui/widgets/UICountDownTime.h"

namespace tilematch::widgets {

class CountDownTimeExt : public zelto::UICountDownTime {
public:
    void Describe(Fields& f) override;

protected:
    std::string ToTimeFormat(float time) const override;

private:
    bool setDayFormat = false;
};

class CustomCountDownTime : public zelto::UICountDownTime {
protected:
    std::string ToTimeFormat(float time) const override;
};

} // namespace tilematch::widgets

namespace Match3 {
class UICountDownTimeExt : public tilematch::widgets::CountDownTimeExt {};
class UICustomCountDownTime : public tilematch::widgets::CustomCountDownTime {};
} // namespace Match3

namespace Ziriz2 {
class UICountDownTimeExt : public tilematch::widgets::CountDownTimeExt {};
class UICustomCountDownTime : public tilematch::widgets::CustomCountDownTime {};
} // namespace Ziriz2
