#include "framework/progression/gatcha/UserGatcha.h"

#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

void UserGatcha::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("spin", spin);
    f.Optional("luckyBoxes", luckyBoxes);
    f.Optional("endTime", endTime);
    f.Optional("luckyBoxTime", luckyBoxTime);
}

void UserGatcha::OnInit() {
    BaseUserData::OnInit();
    endTime = Calendar::Today();
}

void UserGatcha::OnLoad() {
    if (spin && !spin->Detail()) spin = nullptr;
    if (luckyBoxes && !luckyBoxes->Detail()) luckyBoxes = nullptr;
}

float UserGatcha::LastSeconds() const {
    return static_cast<float>(endTime.SecondsSince(Calendar::Now()));
}

float UserGatcha::LastLuckyBoxSeconds() const {
    return static_cast<float>(luckyBoxTime.SecondsSince(Calendar::Now()));
}

void UserGatcha::UpdateNewDayLogin() {
    if (endTime <= Calendar::Now()) {
        CountSwitch();
        spin = nullptr;
        if (StartWheel()) luckyBoxes = nullptr;
    } else {
        RefreshSpinData();
    }
    if (luckyBoxTime <= Calendar::Now()) {
        CountSwitch();
        luckyBoxes = nullptr;
        if (StartBoxes()) spin = nullptr;
    }
    dirty = true;
}

void UserGatcha::CreateOrUpdateSpinData() {
    if (!spin) {
        StartWheel();
    } else if (endTime <= Calendar::Now()) {
        BeginWheelPeriod();
    }
}

void UserGatcha::RefreshSpinData() {
    if (!spin) return;
    spin->SetFreeSpin(spin->Detail()->freePerDay);
    spin->SetSpinRemain(spin->Detail()->limitSpinAmount);
    spin->SetSpinWithAdsSpinRemain(spin->Detail()->limitSpinWithAdsAmount);
}

bool UserGatcha::StartWheel() {
    const SpinDetail* wheel = ListExt::Random(PointersTo(GatchaAsset::Ins()->spins));
    if (!wheel) return false;
    spin = std::make_shared<zelto::Spin>(*wheel);
    BeginWheelPeriod();
    return true;
}

void UserGatcha::BeginWheelPeriod() {
    RefreshSpinData();
    endTime = Calendar::Today().AddDays(GatchaAsset::Ins()->spinDuration);
}

bool UserGatcha::StartBoxes() {
    const LuckyBoxesDetail* board = ListExt::Random(PointersTo(GatchaAsset::Ins()->luckyBoxes));
    if (!board) return false;
    luckyBoxes = std::make_shared<zelto::LuckyBoxes>(*board);
    luckyBoxTime = Calendar::Today().AddDays(GatchaAsset::Ins()->luckyBoxDuration);
    return true;
}

} // namespace zelto
