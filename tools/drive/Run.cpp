#include "tools/drive/Run.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "engine/render/Screen.h"
#include "main/Startup.h"
#include "platform/http/Http.h"
#include "tools/drive/Player.h"

namespace {

constexpr Int2 DefaultSize{540, 960};

void SendLine(int socket, std::string line) {
    line += '\n';
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t sent = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        rest.remove_prefix(static_cast<size_t>(sent));
    }
}

// The two sides take turns, so nothing ever follows the line's end.
std::optional<std::string> ReceiveLine(int socket) {
    std::string line;
    while (!line.ends_with('\n')) {
        char block[4096];
        const ssize_t count = read(socket, block, sizeof block);
        if (count <= 0) return std::nullopt;
        line.append(block, static_cast<size_t>(count));
    }
    line.pop_back();
    return line;
}

void Reply(int socket, const std::string& answer) {
    const Value reply = Value::Map{
        {"answer", answer},
        {"now", Calendar::UtcNow().UnixMilliseconds()},
        {"online", platform::Http::IsReachable()},
        {"exceptions", Log::Count(LogLevel::Exception)},
    };
    SendLine(socket, reply.ToJson());
}

// The child's whole life. Gives its exit status.
int Serve(int socket, const Options& options, const Surroundings& surroundings) {
    const Int2 size = options.size.value_or(DefaultSize);
    Screen::FitToWindow(size.x, size.y);
    Calendar::SetUtcNow(surroundings.utcNow);
    platform::Http::SetReachable(surroundings.online);
    try {
        StartApp(options);
    } catch (const std::exception& error) {
        Reply(socket, error.what());
        return 1;
    }
    Reply(socket, "ok");

    Player player;
    while (const std::optional<std::string> line = ReceiveLine(socket)) Reply(socket, player.Answer(*line));
    Loop::Quit();
    return Log::Count(LogLevel::Exception) > 0;
}

} // namespace

Run::Run(const Options& options, const Surroundings& surroundings) : surroundings(surroundings) {
    int ends[2];
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (process = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "Can't start the app");
    }
    if (process == 0) {
        close(ends[0]);
        // Standard input and output are the script's and its answers' alone.
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::exit(Serve(ends[1], options, surroundings));
    }
    close(ends[1]);
    socket = ends[0];
    if (const std::string answer = Receive(); answer != "ok") {
        Reap();
        throw std::runtime_error(answer);
    }
}

std::string Run::Answer(const std::string& line) {
    SendLine(socket, line);
    return Receive();
}

void Run::Quit() {
    if (process > 0 && !Reap()) hadFault = true;
}

void Run::Kill() {
    if (process > 0) kill(process, SIGKILL);
    Reap();
}

std::string Run::Receive() {
    const std::optional<Value> reply = Value::ParseJson(ReceiveLine(socket).value_or(""));
    if (!reply || (*reply)["exceptions"].AsInt() > 0) hadFault = true;
    if (!reply) return "fail: the app has crashed";
    surroundings = {DateTime::FromUnixMilliseconds((*reply)["now"].AsInt64()), (*reply)["online"].AsBool()};
    return (*reply)["answer"].AsText();
}

bool Run::Reap() {
    if (process <= 0) return false;
    // The child takes the end of its input as the order to quit.
    close(std::exchange(socket, -1));
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
