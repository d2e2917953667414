/*
 * Keeps one framebuffer with a colour and a depth-stencil renderbuffer, whose storage is made by
 * the first bind at a nonzero size, not by the constructor.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

inline namespace engine {

RenderTarget::RenderTarget() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &stencil);
}

void RenderTarget::Bind(Int2 newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The attachments stay with the framebuffer, so the same size needs only the bind above; a new
    // size replaces the storage and loses the picture.
    if (newSize == size) return;
    size = newSize;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

} // namespace engine
