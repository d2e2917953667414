// Joins ads to the floors below.
#pragma once

namespace zelto::ads {

// Gives the plug-ins their stand-ins, and has the boot steps start the facade.
void InstallAds();

} // namespace zelto::ads
