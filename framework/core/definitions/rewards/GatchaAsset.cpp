/*
 * Describes spin wheels and lucky-box boards to content, checks for repeated ids and looks records
 * up by id. Wheels and boards are kept in separate lists, and a wheel's prizes are searched
 * through the wheel itself, so finding a prize takes FindSpin first and then FindSpinItem.
 */
#include "framework/core/definitions/rewards/GatchaAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(GatchaAsset);

void BaseGatchaItemDetail::Describe(Fields& f) {
    // The base call lists `id` and `name`. Without it prizes would lose the id that FindSpinItem
    // matches. Both wheel prizes and boxes use this method, so a field added here reaches both.
    BaseData::Describe(f);
    f.Optional("icon", icon);
    f.Optional("weight", weight);
    f.Optional("probability", probability);
    f.Optional("reward", reward);
    f.Optional("isBigReward", isBigReward);
}

void SpinDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("freePerDay", freePerDay);
    f.Optional("multiSpin", multiSpin);
    f.Optional("multiSpinDiscount", multiSpinDiscount);
    f.Optional("cost", cost);
    f.Optional("limitSpinAmount", limitSpinAmount);
    f.Optional("spinItems", spinItems);
    f.Optional("adsEnabled", adsEnabled);
    f.Optional("limitSpinWithAdsAmount", limitSpinWithAdsAmount);
    f.Optional("spinWithAdsInterval", spinWithAdsInterval);
    f.Optional("pointEnabled", pointEnabled);
    f.Optional("pointIcon", pointIcon);
    f.Optional("pointRewards", pointRewards);
    f.Optional("drawMethod", drawMethod);
}

const SpinItemConfig* SpinDetail::FindSpinItem(int itemId) const {
    return FindById(spinItems, itemId);
}

LuckyBoxesDetail::LuckyBoxesDetail(std::string name) : BaseData(std::move(name)) {
    // Names count from 1, so index 0 becomes "Box 1" and index 8 "Box 9". Each box draws a random
    // id through its name constructor.
    for (size_t i = 0; i < BoxCount; ++i) boxes[i] = LuckyBoxConfig("Box " + std::to_string(i + 1));
}

void LuckyBoxesDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("cost", cost);
    f.Optional("boxes", boxes);
    f.Optional("drawMethod", drawMethod);
}

void GatchaAsset::Describe(Fields& f) {
    f.Optional("spinDuration", spinDuration);
    f.Optional("spins", spins);
    f.Optional("luckyBoxDuration", luckyBoxDuration);
    f.Optional("luckyBoxes", luckyBoxes);
}

void GatchaAsset::Validate(Problems& problems) {
    ReportDuplicateIds(spins, problems);
    ReportDuplicateIds(luckyBoxes, problems);
    // Prize ids need to differ only within one wheel, hence a separate check for each: two wheels
    // may both have a prize 3.
    for (const SpinDetail& spin : spins) ReportDuplicateIds(spin.spinItems, problems);
}

const SpinDetail* GatchaAsset::FindSpin(int spinId) const {
    return FindById(spins, spinId);
}

// Searches the boards only; a wheel's id finds nothing here unless a board happens to share it.
const LuckyBoxesDetail* GatchaAsset::FindNineBoxes(int boxesId) const {
    return FindById(luckyBoxes, boxesId);
}

} // namespace zelto
