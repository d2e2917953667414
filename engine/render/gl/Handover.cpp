#include "engine/render/gl/Handover.h"

#include <GLES3/gl3.h>

inline namespace engine {

namespace {

void Wait(void* fence) {
    if (!fence) return;
    glClientWaitSync(static_cast<GLsync>(fence), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(static_cast<GLsync>(fence));
}

} // namespace

Handover::~Handover() {
    if (handed) glDeleteSync(static_cast<GLsync>(handed));
}

void Handover::Next() {
    Wait(handed);
    // The fence flushes what has been drawn since the last one.
    handed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

} // namespace engine
