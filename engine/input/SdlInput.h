// Feeds the input queue from the real window.
#pragma once

inline namespace engine {

class SdlInput {
public:
    // Posts everything that has happened to the window since the last call.
    static void Pump();
};

} // namespace engine
