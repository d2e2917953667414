#include "games/blockpuzzle/board/BoosterManager.h"

#include "engine/scene/SceneFields.h"

namespace tevrinquass {

REGISTER_CLASS(BoosterManager);

BoosterAmounts BoosterManager::Amounts() {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    return save->BoosterAmounts ? *save->BoosterAmounts : BoosterAmounts{};
}

void BoosterManager::UseBooster(BoosterType type) {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    if (!save->BoosterAmounts) save->BoosterAmounts.emplace();
    int& count = (*save->BoosterAmounts)[type];
    if (count > 0) --count;
    save->OnUseItem();
}

void BoosterManager::AddBooster(BoosterType type) {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    if (!save->BoosterAmounts) save->BoosterAmounts.emplace();
    ++(*save->BoosterAmounts)[type];
    // A booster is got by a rewarded ad: it is written at once, as the ad is.
    save->Save();
}

} // namespace tevrinquass
