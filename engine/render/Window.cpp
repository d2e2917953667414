/*
 * Keeps one SDL window, its OpenGL ES context and a rasteriser in file-scope state. Open makes a
 * visible window, while the offscreen draws make a hidden one when they find no rasteriser; both
 * go through StartVideo and CreateContext, and Close takes it all down. Present draws the current
 * list to the visible window and swaps, whereas Capture and DrawAndWait draw offscreen with
 * whichever window there is. A thread may load the graphics driver beforehand, and it is joined
 * before its library and display are let go.
 */
#include "engine/render/Window.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Rasteriser.h"

inline namespace engine {

namespace {

constexpr float PortraitAspect = 9.0f / 16.0f;
constexpr float ShareOfDisplay = 0.9f;
constexpr Int2 FallbackSize{540, 960};
constexpr Int2 SmallestSize{180, 320};

// CreateContext fills these three in this order, as the context needs its window and the
// rasteriser needs the context; Close empties them in the opposite order.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
std::optional<Rasteriser> rasteriser;
// Set by Open once the context is made and cleared by Close. A hidden window for offscreen drawing
// leaves it false, so the calls that concern a visible window do nothing then.
bool onDesktop = false;

[[noreturn]] void Fail(std::string_view sentence) {
    // The text is built before Close, whose SDL calls could replace the error that SDL_GetError
    // still holds.
    const std::string message = fmt::format("{} ({}).", sentence, SDL_GetError());
    Window::Close();
    throw std::runtime_error(message);
}

// The graphics driver, loaded on a thread of its own while the run starts: loading it is most of what the window's
// context waits for, and the context then finds its library loaded. A display of no window holds the driver until
// the context holds it too.
struct DriverAhead {
    std::thread loader;
    void* library = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    PFNEGLTERMINATEPROC terminate = nullptr;
};

// Never destroyed: a run that fails before its window leaves the loader to the end of the process.
DriverAhead& Ahead() {
    static auto& ahead = *new DriverAhead;
    return ahead;
}

// Runs on the loader thread and fills the fields without a lock, since they are read elsewhere
// only after the join. Each early return leaves the display at EGL_NO_DISPLAY, so a display that
// is set implies that `terminate` was found.
void LoadDriver(DriverAhead& ahead) {
    ahead.library = SDL_LoadObject("libEGL.so.1");
    if (!ahead.library) return;
    const auto display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(SDL_LoadFunction(ahead.library, "eglGetPlatformDisplay"));
    const auto initialise = reinterpret_cast<PFNEGLINITIALIZEPROC>(SDL_LoadFunction(ahead.library, "eglInitialize"));
    ahead.terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(SDL_LoadFunction(ahead.library, "eglTerminate"));
    if (!display || !initialise || !ahead.terminate) return;
    const EGLDisplay surfaceless = display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (surfaceless != EGL_NO_DISPLAY && initialise(surfaceless, nullptr, nullptr)) ahead.display = surfaceless;
}

// Does nothing unless a loader was started. The display is terminated before the library is
// unloaded, because `terminate` is a function inside that library. After the join the thread is no
// longer joinable, so a second call returns at once.
void ReleaseDriverAhead() {
    DriverAhead& ahead = Ahead();
    if (!ahead.loader.joinable()) return;
    ahead.loader.join();
    if (ahead.display != EGL_NO_DISPLAY) ahead.terminate(ahead.display);
    if (ahead.library) SDL_UnloadObject(ahead.library);
    ahead.library = nullptr;
    ahead.display = EGL_NO_DISPLAY;
}

void StartVideo() {
    // The run loop answers signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The OpenGL ES context comes through EGL on X11 too, as it does on Wayland: GLX would first open a window and a
    // context of its own only to read the driver's extensions, and the start would wait for them.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("The game needs a display and found none");
}

void CreateContext(const std::string& title, Int2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("The game needs OpenGL ES 3.0, which this computer does not offer");
    rasteriser.emplace();
}

// The largest 9:16 size within nine tenths of the usable display, limited by its height or its
// width. 1920 by 1080 leaves 1728 by 972, which gives 547 by 972; 600 by 1280 leaves 540 by 1152,
// where the width decides and gives 540 by 960.
Int2 SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return FallbackSize;
    const Vec2 room = Vec2(usable.w, usable.h) * ShareOfDisplay;
    const float height = std::min(room.y, room.x / PortraitAspect);
    return glm::round(Vec2(height * PortraitAspect, height));
}

void DrawOffscreen(const DrawList& list) {
    if (!rasteriser) {
        // The override priority wins even over a video driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        StartVideo();
        CreateContext("", SmallestSize, SDL_WINDOW_HIDDEN);
    }
    rasteriser->DrawOffscreen(list);
}

void DrawSceneOffscreen() {
    DrawList::Current().Rebuild();
    DrawOffscreen(DrawList::Current());
}

} // namespace

void Window::Open(const std::string& title, int width, int height) {
    StartVideo();
    // SDL falls back on this driver by itself, and the game would then run where nobody can see it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("The game needs a display and found none");
    }
    const Int2 size = width > 0 && height > 0 ? Int2(width, height) : SizeForDisplay();
    CreateContext(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    onDesktop = true;
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
    // Only now, with the context made: let go any earlier, the driver could be unloaded just
    // before the context needs it.
    ReleaseDriverAhead();
    Refresh();
}

void Window::LoadDriverAhead() {
    DriverAhead& ahead = Ahead();
    // Assigning a new thread over one that is still joinable would end the process, so a second
    // call must stop here.
    if (onDesktop || ahead.loader.joinable()) return;
    ahead.loader = std::thread(LoadDriver, std::ref(ahead));
}

void Window::Close() {
    ReleaseDriverAhead();
    // The rasteriser goes while the context still exists. Fail also comes through here with some
    // of the three not yet made, hence the checks below.
    rasteriser.reset();
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    onDesktop = false;
}

bool Window::IsOpen() {
    return onDesktop;
}

void Window::SetIcon(const Bitmap& icon) {
    if (!onDesktop) return;
    // The surface borrows the icon's pixels instead of copying them, so it must not outlive the
    // bitmap; it is freed before this returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(icon.Data()), icon.Width(), icon.Height(), SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
        icon.Width() * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::KeepScreenOn(bool keep) {
    keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Window::IsMinimised() {
    return onDesktop && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

// A drawable 1600 pixels wide in a window 800 points wide gives 2. Without a visible window the
// answer is 1.
float Window::PixelsPerPoint() {
    int points = 0;
    if (onDesktop) SDL_GetWindowSize(window, &points, nullptr);
    return points > 0 ? Screen::WindowSize().x / static_cast<float>(points) : 1;
}

void Window::Refresh() {
    if (!onDesktop) return;
    Int2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::FitToWindow(size.x, size.y);
}

void Window::Present() {
    if (!onDesktop || IsMinimised()) return;
    rasteriser->DrawToWindow(DrawList::Current());
    SDL_GL_SwapWindow(window);
}

Bitmap Window::Capture() {
    DrawSceneOffscreen();
    return rasteriser->ReadBack();
}

void Window::DrawAndWait() {
    DrawList::Current().Rebuild();
    DrawAndWait(DrawList::Current());
}

void Window::DrawAndWait(const DrawList& list) {
    DrawOffscreen(list);
    // Blocks until OpenGL has finished all its work, so that a time taken around the call includes
    // the rasterising.
    glFinish();
}

bool Window::ReusedCamerasPicture() {
    return rasteriser && rasteriser->ReusedCameras();
}

void Window::KeepCamerasPicture(bool on) {
    if (rasteriser) rasteriser->KeepCameras(on);
}

void Window::ReleaseLeftScene() {
    if (rasteriser) rasteriser->ReleaseLeftScene();
}

std::string Window::Renderer() {
    const auto* name = context ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    return name ? name : "";
}

} // namespace engine
