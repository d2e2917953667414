/*
 * Uses SDL's clipboard while its video is initialised and a string in memory otherwise, with
 * nothing carried between the two.
 */
#include "engine/input/Clipboard.h"

#include <memory>

#include <SDL.h>

inline namespace engine {
namespace {

std::string privateText;

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string Clipboard::Text() {
    if (!HasDesktop()) return privateText;
    // SDL hands the buffer over to the caller, and SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (HasDesktop())
        SDL_SetClipboardText(text.c_str());
    else
        privateText = text;
}

} // namespace engine
