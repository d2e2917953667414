// Fills the hooks that the lower floors leave for the UI framework.
#pragma once

namespace zelto {

void InstallUI();

} // namespace zelto
