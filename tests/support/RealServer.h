// tarnowvale-backend on a free port, to which the services are pointed.
#pragma once

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>

#include "engine/content/Content.h"
#include "engine/core/text/Strings.h"
#include "platform/http/Http.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

class RealServer {
public:
    RealServer() {
        const std::string program = Content::Directory().parent_path() / "tarnowvale-backend";
        const std::string data = TestFolder() / "server";
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            _exit(execl(program.c_str(), program.c_str(), "--port", "0", "--data", data.c_str(), nullptr));
        }
        close(ends[1]);
        std::array<char, 64> address{};
        // The read blocks until the child prints or every writing end of the pipe is closed.
        // Having closed its own end above, the parent gets 0 from a child that exits without a
        // word, and throws instead of hanging.
        if (read(ends[0], address.data(), address.size() - 1) <= 0) throw std::runtime_error("no server");
        close(ends[0]);
        platform::Settings::Override("services.url", Trim(address.data()));
    }
    ~RealServer() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    pid_t process;
};

// RunUntil, slowed while a request is out: the real network runs on the wall clock.
inline void Settle(const std::function<bool()>& isDone) {
    const auto waitForNetwork = [&] {
        if (platform::Http::OpenRequests() > 0) usleep(2000);
        return isDone();
    };
    RunUntil(waitForNetwork, 120);
}
