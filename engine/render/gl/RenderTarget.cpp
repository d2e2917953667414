#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

inline namespace engine {

RenderTarget::RenderTarget(bool sampled) : sampled(sampled) {
    glGenFramebuffers(1, &framebuffer);
    if (sampled)
        glGenTextures(1, &color);
    else
        glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &stencil);
}

void RenderTarget::Bind(Int2 newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (newSize == size) return;
    size = newSize;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (sampled) {
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

} // namespace engine
