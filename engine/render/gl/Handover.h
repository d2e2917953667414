// When what is drawn is handed to the rasterising threads of software OpenGL.
#pragma once

inline namespace engine {

// Software OpenGL shades the pixels of what it is handed on threads of its own while the calling thread sets up what
// comes next, so a frame hands over its stages as they are drawn: the first clear, the lit meshes, the cameras'
// stretched picture, and the rest at its end. The driver bins each stage into a pass of its own, and keeps the pass,
// with the textures, buffers and programs that it drew with, until it takes that pass up again: it takes the first
// of its passes that is idle, and makes a new one when none is. So each hand-over first waits for the one before it,
// which leaves one pass at most being rasterised while the next is set up, and two passes that serve every frame by
// turns, a stage each: neither keeps the pictures of a game that has been left for longer than a frame or so.
class Handover {
public:
    Handover() = default;
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;
    ~Handover();

    // Once what was handed over before has been rasterised, hands over what has been drawn since. Called before
    // whatever would flush it otherwise, such as binding another framebuffer, so that every flush passes through here.
    void Next();

private:
    // The fence after the last hand-over, a GLsync.
    void* handed = nullptr;
};

} // namespace engine
