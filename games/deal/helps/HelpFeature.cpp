/*
 * Switches a help on and off, telling the subclass hooks first and the listeners after them.
 */
#include "games/deal/helps/HelpFeature.h"

#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/sound/SoundPlayerManager.h"

bool HelpFeature::Activate() {
    if (!CanActivate()) return false;
    isActive = true;
    OnActivated();
    onHelpActivated(helpType);
    return true;
}

void HelpFeature::Deactivate() {
    // The flag is cleared before anything is told, so a repeated or nested call returns at once.
    if (!std::exchange(isActive, false)) return;
    StopRoutines(this);
    OnDeactivated();
    onHelpDeactivated(helpType);
    HelpSystemManager::Ins()->OnDeactiveHelp(helpType);
}

void HelpFeature::OnStart() {
    HelpSystemManager::Ins()->onHelpUsed.Add(this, &HelpFeature::OnHelpUsed);
}

void HelpFeature::OnHelpUsed(HelpType used) {
    if (used == helpType) SoundPlayerManager::Ins()->PlaySfx("HelpUsed");
}
