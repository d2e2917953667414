/*
 * Sets up the process the tests run in and drives the game for them. main points the data and
 * settings folders at a temporary sandbox and fixes the clock and time zone before any test runs,
 * then removes the sandbox. Time passes only as frames of 1/60 s, so waits are counted in frames,
 * not by the wall clock. EarlierRun forks a copy of the process to leave files behind for a
 * restart.
 */
#include "tests/support/Harness.h"

#include <cstdio>
#include <cstdlib>

#include <malloc.h>
#include <sanitizer/allocator_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content/Content.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "engine/scene/Template.h"
#include "tools/yaml/ReadYaml.h"

// Where the tests link the game's storage. Declared weak, so that the engine's tests, which don't, find it null.
namespace platform::DiskWriter {
[[gnu::weak]] void Drain();
} // namespace platform::DiskWriter

namespace {

constexpr int FramesPerSecond = 60;

// A count rather than a flag, so that captures may overlap.
int liveCaptures = 0;
std::filesystem::path sandbox;

// Saves and settings follow the XDG folders, so no test can reach the player's own.
void EnterSandbox() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnowvale-test-XXXXXX";
    // Replaces the X's within the string itself, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make " + pattern);
    sandbox = std::filesystem::absolute(pattern);
    setenv("XDG_DATA_HOME", (sandbox / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (sandbox / "config").c_str(), 1);
}

} // namespace

void RunFrames(int count) {
    while (count-- > 0) Loop::RunFrame(1.0 / FramesPerSecond);
}

void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * FramesPerSecond));
}

void RunUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tried before the first frame and once more after the last: a limit of 0.5
    // allows 30 frames and 31 tries.
    for (int frames = RoundToInt(limit * FramesPerSecond); !condition(); --frames) {
        if (frames == 0) throw std::runtime_error(fmt::format("Still waiting after {} seconds", limit));
        RunFrames();
    }
}

Value Yaml(const std::string& text) {
    return ReadYaml(text, "inline");
}

void AddContent(const std::string& file, const std::string& yaml) {
    Content::Add(file, ReadYaml(yaml, file));
}

Ref<Node> Build(const std::string& yaml, const NodeRef& parent) {
    AddContent("test/Inline.yaml", yaml);
    return Instantiate("test/Inline", parent);
}

const std::filesystem::path& TestFolder() {
    static const std::filesystem::path folder = sandbox / "files";
    std::filesystem::create_directory(folder);
    return folder;
}

std::size_t HeapBytes() {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arena and counted apart, so both figures are needed.
    return heap.uordblks + heap.hblkhd;
#endif
}

void EarlierRun(const std::function<void()>& run) {
    // Text still in the buffer would be copied into the child and printed twice when the child
    // flushes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
        // The writes queued in its last frame land before the kill, as they would within a moment of real play. A run
        // that must be killed inside a write calls _exit there itself.
        if (platform::DiskWriter::Drain) platform::DiskWriter::Drain();
        std::fflush(nullptr);
        // Leaves without returning to main, which would go on to the other tests and delete the
        // sandbox the parent still uses.
        _exit(testing::Test::HasFailure());
    }
    // Starts as a failure, so a waitpid that fails can't pass for a good run.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "The earlier run failed";
}

LogCapture::LogCapture() {
    ++liveCaptures;
    Log::OnLine().Add(this, [this](LogLevel, const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    --liveCaptures;
}

int LogCapture::Count(std::string_view piece) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return Contains(line, piece); }));
}

int main(int argc, char** argv) {
    setenv("TZ", "UTC", 1);
    EnterSandbox();
    testing::InitGoogleMock(&argc, argv);
    Calendar::SetUtcNow(DateTime(2026, 1, 5, 12));
    Log::OnLine().Add(App, [](LogLevel level, const std::string& line) {
        const bool isFault = level == LogLevel::Exception || (level == LogLevel::Error && line.starts_with("content"));
        if (isFault && liveCaptures == 0) ADD_FAILURE() << line;
    });

    const int status = RUN_ALL_TESTS();
    // With an error code, a failed clean-up doesn't throw and the tests' own status is still
    // returned.
    std::error_code ignored;
    std::filesystem::remove_all(sandbox, ignored);
    return status;
}
