#include "engine/render/RectClip.h"

inline namespace engine {

REGISTER_CLASS(RectClip);

} // namespace engine
