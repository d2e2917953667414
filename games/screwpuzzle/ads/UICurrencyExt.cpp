/*
 * Writes the value text itself, as full comma-grouped cash, in place of the base widget's text.
 */
#include "games/screwpuzzle/ads/UICurrencyExt.h"

#include <cmath>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/screwpuzzle/rules/Money.h"

namespace HZ {

REGISTER_CLASS(UICurrencyExt);

void UICurrencyExt::UpdateUIManually(int64_t amount) {
    // The base refresh goes first, so that `amount` is the text that stays.
    UpdateUI();
    if (valueText) valueText->SetText(ToCommaCash(amount));
}

void UICurrencyExt::ShowAmount(double amount) {
    // Rounded to the nearest whole unit: 1234.6 shows as 1,235, where a plain cast would give
    // 1,234.
    if (valueText) valueText->SetText(ToCommaCash(static_cast<int64_t>(std::llround(amount))));
}

} // namespace HZ
