// The way back to a matching mode's home screen, and whether it is showing.
#pragma once

#include <string_view>

#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell::Home {

bool IsInMain(const ShellMode& mode);
void SetInMain(const ShellMode& mode, bool showing);
// Closes the popups when the home shows already; otherwise covers the way with the loading popup and shows the home.
void BackToHome(const ShellMode& mode);

// One tune at a time, looping on the music group.
void PlayMusic(const ShellMode& mode, std::string_view tune);
void StopMusic();

} // namespace tilematch::shell::Home
