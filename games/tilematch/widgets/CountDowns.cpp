/*
 * Supplies the text of two countdown widgets by passing their seconds to the shell's formatting
 * rules, and registers both widgets under each mode's namespace; the day format is a described
 * field of the first widget alone.
 */
#include "games/tilematch/widgets/CountDowns.h"

#include "engine/content/Fields.h"
#include "games/tilematch/shell/ShellRules.h"

namespace Match3 {
REGISTER_CLASS(UICountDownTimeExt);
REGISTER_CLASS(UICustomCountDownTime);
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(UICountDownTimeExt);
REGISTER_CLASS(UICustomCountDownTime);
} // namespace Ziriz2

namespace tilematch::widgets {

void CountDownTimeExt::Describe(Fields& f) {
    UICountDownTime::Describe(f);
    f.Optional("setDayFormat", setDayFormat);
}

std::string CountDownTimeExt::ToTimeFormat(float time) const {
    return shell::CountDownText(time, setDayFormat);
}

std::string CustomCountDownTime::ToTimeFormat(float time) const {
    return shell::CustomCountDownText(time);
}

} // namespace tilematch::widgets
