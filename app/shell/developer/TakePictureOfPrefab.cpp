/*
 * Saves one PNG of the screen for each listed node, shown by itself among the listed ones. The
 * nodes are hidden on creation, before the routine starts, so the first picture, "test", has none
 * of them. After that each node is shown, captured, held for the delay and hidden before the next.
 */
#include "app/shell/developer/TakePictureOfPrefab.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneFields.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace {

// The name is taken by value, so the routine has its own copy while it waits.
Routine Capture(std::string name) {
    // Waiting for the frame's end lets the node just activated be drawn first.
    co_await EndOfFrame();
    const std::filesystem::path file = TakePictureOfPrefab::FileFor(std::move(name));
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    // A failure is logged and the run goes on to the next node.
    if (failure || !Window::Capture().SavePng(file)) Log::Error("Can't write {}", file.string());
}

} // namespace

REGISTER_CLASS(TakePictureOfPrefab);

std::filesystem::path TakePictureOfPrefab::FileFor(std::string name) {
    // Separators and dots become underscores too, which keeps the file in the folder: "Shop/Item
    // 2" gives "Shop_Item_2.png". The unsigned char matters because isalnum is undefined for
    // negative values.
    std::ranges::replace_if(name, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    return platform::DataFolder::Path() / platform::Settings::Text("screenshots.folder", "screenshots") /
           (name + ".png");
}

void TakePictureOfPrefab::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("listPrefab", listPrefab);
    f.Optional("timeDelayScreen", timeDelayScreen);
}

void TakePictureOfPrefab::OnCreate() {
    for (const Ref<Node>& subject : listPrefab) subject->SetActive(false);
}

Routine TakePictureOfPrefab::TakePictures() {
    co_await Capture("test");
    for (const Ref<Node>& subject : listPrefab) {
        subject->SetActive(true);
        co_await Capture(subject->Name());
        co_await Seconds(timeDelayScreen);
        subject->SetActive(false);
        Log::Info("Done Take Picture of {}", subject->Name());
    }
    Log::Info("Done Take Picture");
}
