/*
 * Checks a link's scheme, announces the link, and hands it to an opener program in a child process
 * if a window is open.
 */
#include "platform/device/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/async/Task.h"
#include "engine/render/Window.h"
#include "platform/http/Url.h"

namespace platform::Browser {
namespace {

// The address is one argument of the opener, and no shell reads it.
Task<> RunOpener(std::string url) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("Links can't be opened without {}", opener);
        co_return;
    }
    // Polls instead of blocking the frame. A result of 0 means the child still runs; once it has
    // ended, the call also reaps it, so no zombie stays.
    co_await While([child] { return waitpid(child, nullptr, WNOHANG) == 0; });
}

} // namespace

bool Open(const std::string& url) {
    if (!Url::IsWeb(url) && Url::Scheme(url) != "market") {
        Log::Warning("Refused to open a link that is not http, https or market");
        return false;
    }
    // Raised before the window check, so a run without a window announces its links too.
    onOpen(url);
    if (Window::IsOpen()) RunOpener(url);
    return true;
}

} // namespace platform::Browser
