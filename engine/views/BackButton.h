// Gives a press of the back button to whatever is on top: a popup, else an open drawer, else the newest view.
#pragma once

inline namespace engine {

namespace BackButton {

// For the frame loop, after the updates, in which a component may have consumed the press.
void Dispatch();

} // namespace BackButton
} // namespace engine
