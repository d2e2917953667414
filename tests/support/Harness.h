// What every test needs: frames, content written inline, and a look at the log.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"

// Frames last 1/60 s.
void RunFrames(int count = 1);
void RunSeconds(float seconds);
// Fails the test when the condition doesn't hold within `limit` seconds.
void RunUntil(const std::function<bool()>& condition, float limit = 30);

// Runs frames until the task is done, and gives its result.
template <class T>
T Finish(const Task<T>& task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
}

Value Yaml(const std::string& text);
// Adds a document, or hides a shipped one: AddContent("test/Shop.asset.yaml", "...").
void AddContent(const std::string& file, const std::string& yaml);
// Instantiates a template written inline.
Ref<Node> Build(const std::string& yaml, const NodeRef& parent = {});

// An empty folder of this test's own, removed when it ends.
const std::filesystem::path& TestFolder();

// What the process holds allocated on the heap now, under the sanitizers too.
std::size_t HeapBytes();

// Plays an earlier run of the game in a process of its own, on this test's data folder, and kills it at the end, once
// the saves it queued are written (call Loop::Quit() for a clean end). What follows is a restart. The run starts from a
// copy of this process, so call this before the test itself touches the game.
void EarlierRun(const std::function<void()>& run);

// Collects the log while it lives. An exception or a content error logged while there is none fails the test.
class LogCapture : public Object {
public:
    LogCapture();
    ~LogCapture() override;

    // How many lines hold `piece`.
    int Count(std::string_view piece) const;
    bool Has(std::string_view piece) const { return Count(piece) > 0; }

    std::vector<std::string> lines;
};
