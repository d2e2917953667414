/*
 * Starts a program directly from its argument list, waits for it, and returns what it printed. The
 * output goes through a file in the working folder, which RunProgram reads and removes once the
 * child has ended. Two runs at the same time therefore need different folders.
 */
#include "tools/bake/jobs/Program.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"

namespace bake {

namespace {

constexpr const char* OutputFile = "output.txt";

pid_t Start(const std::filesystem::path& folder, Arguments& command) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // program is started.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    // The actions run in the order they are added: the folder is changed first, so that the
    // relative output file is opened inside it.
    posix_spawn_file_actions_addchdir_np(&setup, folder.c_str());
    posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, OutputFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Errors share the open file with normal output, so a failure's message includes them.
    posix_spawn_file_actions_adddup2(&setup, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &setup, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setup);
    // posix_spawnp returns its error code instead of setting errno.
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));
    return child;
}

bool Succeeds(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so only other errors end it.
        if (errno != EINTR) return false;
    }
    // A child killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string RunProgram(const std::filesystem::path& folder, Arguments command) {
    const bool succeeded = Succeeds(Start(folder, command));
    const std::string output(Trim(ReadFile(folder / OutputFile).value_or("")));
    std::filesystem::remove(folder / OutputFile);
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", command[0], output));
    return output;
}

Arguments Words(std::string_view text) {
    Arguments words = Split(Replace(text, "\n", " "), ' ');
    // Neighbouring separators leave empty pieces, which would otherwise be passed on as empty
    // arguments.
    std::erase(words, "");
    return words;
}

} // namespace bake
