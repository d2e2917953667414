#include <cstdio>

#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "engine/loop/WindowLoop.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "main/Startup.h"

int main(int argc, char** argv) {
    const Options options = Options::ForGame(argc, argv);
    try {
        StartApp(options);
        const Int2 size = options.size.value_or(Int2(0));
        DecodeBootPicturesAhead();
        // The icon's, too.
        const Sprite icon = Sprite::Find("kit/window/icon");
        if (icon) icon.Page()->DecodeAhead(Texture::Use::Copying);
        Audio::OpenDeviceAhead();
        // The last thing begun ahead: a thread started while the driver's libraries load waits for them.
        Window::LoadDriverAhead();
        Window::Open("Tarnowvale", size.x, size.y);
        Window::SetIcon(icon.ToBitmap());
        Audio::OpenDevice();
    } catch (const std::exception& error) {
        // Standard error is the sound libraries' until the device is found.
        Audio::Shutdown();
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    if (!options.scene.empty()) OpenSceneAfterBoot(options.scene);
    RunWindowLoop();
    Window::Close();
}
