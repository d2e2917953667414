// The desktop window with its OpenGL context. A run that opens none is offscreen, and sets its size on the Screen.
#pragma once

#include <string>

#include "engine/core/maths/Vectors.h"

inline namespace engine {

class Bitmap;
class DrawList;

class Window {
public:
    // Portrait and fitted to the display unless a size is given. Throws a sentence for the player when it cannot.
    static void Open(const std::string& title, int width = 0, int height = 0);
    // Begins to load the graphics driver on a thread of its own, for a run that opens its window soon: the window
    // then waits for less.
    static void LoadDriverAhead();
    static void Close();
    static bool IsOpen();

    static void SetIcon(const Bitmap& icon);
    // Holds off the screen saver.
    static void KeepScreenOn(bool keep);
    static bool IsMinimised();
    // Turns the mouse's coordinates into window pixels, which differ on a high-DPI display.
    static float PixelsPerPoint();

    // Brings the Screen in line with the window's size.
    static void Refresh();
    // Shows the draw list that has just been rebuilt, unless the window is minimised or there is none.
    static void Present();
    // Draws the scene as it stands and reads it back, bars included. Offscreen, the first call starts OpenGL.
    static Bitmap Capture();
    // Draws the scene as it stands and waits until the pixels are done, for measuring.
    static void DrawAndWait();
    // The same for a list that has just been rebuilt.
    static void DrawAndWait(const DrawList& list);
    // Whether the last frame drawn under a dark veil stretched the cameras' picture of the frame before, as nothing
    // that they draw had changed.
    static bool ReusedCamerasPicture();
    // Off, that picture is drawn anew at every frame, as it is in play whenever something behind the popup moves.
    static void KeepCamerasPicture(bool on);
    // Frees what OpenGL holds of the pictures of a scene that has been left, as the next frame drawn would, for frames
    // played without being drawn. Nothing before OpenGL starts.
    static void ReleaseLeftScene();
    // What OpenGL draws with, such as "llvmpipe (LLVM 19.1.7, 256 bits)"; empty before it starts.
    static std::string Renderer();
};

} // namespace engine
