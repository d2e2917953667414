/*
 * Polls the keyboard each frame and drives the helps directly. A number key starts a help's
 * feature past UseHelp, so no counter changes, no ad is shown and isUsingHelp stays as it was. A
 * help that can't be used now opens its explanation instead.
 */
#include "games/deal/helps/HelpSystemTester.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/helps/HelpFeature.h"
#include "games/deal/helps/HelpInfoPopup.h"
#include "games/deal/helps/HelpSystemManager.h"

namespace {

constexpr std::pair<Key, HelpType> HelpKeys[] = {{Key::Digit1, HelpType::RiskAssessment},
                                                 {Key::Digit2, HelpType::MarketManipulation},
                                                 {Key::Digit4, HelpType::ProfitMaximization}};

void Try(HelpSystemManager& helps, HelpType type) {
    if (!helps.CanUseHelp(type)) return HelpInfoPopup::Show(type, false);
    // CanUseHelp has passed, so the entry exists; its feature may still be empty, and then nothing
    // happens.
    const Ref<HelpFeature> feature = helps.GetHelpData(type)->feature;
    // The game has to hear of it, or it would open the case that is tapped for a swap.
    if (feature && !feature->IsActive() && feature->Activate()) helps.onHelpUsed(type);
}

} // namespace

REGISTER_CLASS(HelpSystemTester);

void HelpSystemTester::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("enableTesting", enableTesting);
}

void HelpSystemTester::OnUpdate() {
    HelpSystemManager& helps = *HelpSystemManager::Ins();
    for (const auto& [key, type] : HelpKeys) {
        if (Input::GetKeyDown(key)) Try(helps, type);
        // Tested inside the loop so that one press unlocks each help in HelpKeys.
        if (Input::GetKeyDown(Key::U)) helps.UnlockHelp(type);
    }
    if (Input::GetKeyDown(Key::R)) helps.ResetHelpUses();
}
