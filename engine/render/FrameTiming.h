// Times the rasterising of the scene against a reference frame: a clear and one blended, tinted, bilinear quad of a
// 1024 px texture over the whole screen.
#pragma once

inline namespace engine {

class FrameTiming {
public:
    // Medians of many draws, in seconds. The first draw, which compiles shaders and uploads textures, falls outside.
    struct Times {
        double scene = 0;
        double reference = 0;

        double Ratio() const { return scene / reference; }
    };

    // Draws the scene as it stands and the reference by turns, so that a busy machine slows both alike. The
    // reference is drawn beside the scene, which neither sees it nor runs a frame meanwhile.
    static Times Measure();
};

} // namespace engine
