// Runs frames against the wall clock in the open window.
#pragma once

inline namespace engine {

// Returns, after a clean quit, once the window is closed or SIGINT or SIGTERM arrives.
void RunWindowLoop();

} // namespace engine
