/*
 * Registers the clip, which has no fields of its own to describe.
 */
#include "engine/render/masking/RectClip.h"

inline namespace engine {

REGISTER_CLASS(RectClip);

} // namespace engine
