#include "tools/drive/Run.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "engine/render/Screen.h"
#include "main/Startup.h"
#include "platform/http/Http.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/SaveGroup.h"
#include "tools/drive/Player.h"
#include "tools/drive/Wallet.h"

namespace {

constexpr Int2 DefaultSize{540, 960};
// However slow the disk, a plain kill doesn't wait longer for the saves already handed to the writer.
constexpr std::chrono::seconds SavesDeadline{5};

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
int Serve(int socket, const Options& options, const Surroundings& surroundings, Heartbeat& heartbeat) {
    // From the boot's first save on, as the writer runs on while the app waits for the next line.
    platform::DiskWriter::onBusy = [&heartbeat](bool isBusy) { heartbeat.isWriting = isBusy; };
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
    if (options.sound) Audio::OpenDevice();
    Reply(socket, "ok");

    // As the group is queued, on the main thread: the books on disk are those that the jobs before it leave. onEnd and
    // onStep run on the writer thread, and only store. Outside a kill the game's frames don't wait for this.
    platform::SaveGroup::onBegin = [&heartbeat](const platform::SaveGroup& group) {
        if (!heartbeat.watchesGroups) return;
        platform::DiskWriter::Drain();
        try {
            const Wallet::Books before = Wallet::SavedBooks();
            const Wallet::Books after = Wallet::BooksAfter(group);
            heartbeat.cashBefore = before.cash;
            heartbeat.dealsBefore = before.deals;
            heartbeat.cashAfter = after.cash;
            heartbeat.dealsAfter = after.deals;
            heartbeat.entriesAfter = Wallet::HeldCash() ? Wallet::EntryBits(Wallet::HeldEntries()) : 0;
            heartbeat.inGroup = true;
        } catch (const std::exception& error) {
            Log::Warning("The driver can't read the books before a group save: {}", error.what());
        }
    };
    platform::SaveGroup::onEnd = [&heartbeat] {
        // Only the group whose books were read before it began, as the jobs ahead of it had all ended.
        if (heartbeat.holdsGroupEnd && heartbeat.inGroup) {
            for (;;) pause();
        }
        heartbeat.inGroup = false;
        heartbeat.groupStep = -1;
    };
    platform::SaveGroup::onStep = [&heartbeat](int step) { heartbeat.groupStep = step; };
    Player player(&heartbeat, options.sound);
    while (const std::optional<std::string> line = ReceiveLine(socket)) Reply(socket, player.Answer(*line));
    Loop::Quit();
    return Log::Count(LogLevel::Exception) > 0;
}

} // namespace

Run::Run(const Options& options, const Surroundings& surroundings)
    : dataFolder(options.data), surroundings(surroundings) {
    void* shared = mmap(nullptr, sizeof(Heartbeat), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "Can't share memory with the app");
    heartbeat = new (shared) Heartbeat;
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
        std::exit(Serve(ends[1], options, surroundings, *heartbeat));
    }
    close(ends[1]);
    socket = ends[0];
    if (const std::string answer = Receive(); answer != "ok") {
        Reap();
        throw std::runtime_error(answer);
    }
}

Run::~Run() {
    Kill();
    munmap(heartbeat, sizeof(Heartbeat));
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

void Run::KillOnceSaved() {
    // The script's waits take a few real milliseconds; a player's take as long as they say, and the writer finishes.
    const auto deadline = std::chrono::steady_clock::now() + SavesDeadline;
    while (process > 0 && heartbeat->isWriting && std::chrono::steady_clock::now() < deadline) usleep(1000);
    Kill();
}

std::string Run::KillWhilePlaying(double seconds, Strike strike, RandomStream& random) {
    const int64_t moment = heartbeat->frames + random.Range(int64_t{0}, static_cast<int64_t>(seconds * 60));
    return KillDuring(fmt::format("monkey {}", seconds), moment, strike, random);
}

std::string Run::KillWhilePlaying(const std::string& line, RandomStream& random) {
    heartbeat->holdsGroupEnd = true;
    return KillDuring(line, heartbeat->frames, Strike::InGroup, random);
}

std::string Run::KillDuring(const std::string& line, int64_t moment, Strike strike, RandomStream& random) {
    const int64_t start = heartbeat->frames;
    const bool inMidSave = strike != Strike::Anywhere;
    const int watch = inMidSave ? inotify_init1(IN_NONBLOCK | IN_CLOEXEC) : -1;
    if (inMidSave && (watch < 0 || inotify_add_watch(watch, dataFolder.c_str(), IN_CREATE) < 0)) {
        return "fail: can't watch the data folder " + dataFolder.string();
    }
    heartbeat->levelInPlay = false;
    heartbeat->watchesGroups = true;
    SendLine(socket, line);
    std::optional<std::string> draft;
    const std::string_view prefix = strike == Strike::InGroup ? platform::SaveGroup::JournalName : "";
    const bool isPlaying = WaitForFrame(moment) && (!inMidSave || (draft = WaitForSave(watch, prefix, moment > start)));
    // Anywhere from the journal's first byte to the group's end, or a little after it unless the group waits there.
    if (isPlaying && strike == Strike::InGroup) AwaitGroupStep(random.Range(0, 3), random);
    if (isPlaying) kill(process, SIGKILL);
    if (watch >= 0) close(watch);
    if (!isPlaying) {
        if (std::string answer = Receive(); answer != "ok") return answer;
    }
    const double cash = heartbeat->heldCash;
    const bool inGroup = isPlaying && heartbeat->inGroup;
    const std::vector<std::string> entries = Wallet::EntriesOf(heartbeat->heldEntries);
    const auto EntryList = [](const std::vector<std::string>& names) {
        return Value::List(names.begin(), names.end());
    };
    // The monkey's lost connections are its own, and end with its line.
    surroundings.utcNow = DateTime::FromUnixMilliseconds(heartbeat->utcMilliseconds);
    Kill();
    heartbeat->watchesGroups = false;

    std::error_code ignored;
    return Value(
               Value::Map{
                   {"played", static_cast<double>(heartbeat->frames - start) / 60},
                   {"cash", std::isnan(cash) ? Value() : Value(cash)},
                   {"inLevel", heartbeat->levelInPlay.load()},
                   {"entries", EntryList(entries)},
                   // The draft is gone once the save has ended.
                   {"midSave", draft && std::filesystem::exists(dataFolder / *draft, ignored)},
                   // What the disk held before the group and what it brings, when the kill fell inside one.
                   {"group",
                    inGroup ? Value(Value::Map{
                                  {"before", Value::List{heartbeat->cashBefore.load(), heartbeat->dealsBefore.load()}},
                                  {"after", Value::List{heartbeat->cashAfter.load(), heartbeat->dealsAfter.load()}},
                                  {"entries", EntryList(Wallet::EntriesOf(heartbeat->entriesAfter))}})
                            : Value()},
               })
        .ToJson();
}

void Run::AwaitGroupStep(int step, RandomStream& random) const {
    // Each write of the group is as likely a moment as the next, however long it takes.
    for (int polls = 0; heartbeat->groupStep < step && heartbeat->inGroup && polls < 200'000; ++polls) usleep(5);
    usleep(static_cast<useconds_t>(random.Range(0, 400)));
}

bool Run::WaitForFrame(int64_t frame) const {
    pollfd answer{.fd = socket, .events = POLLIN};
    while (heartbeat->frames < frame) {
        if (poll(&answer, 1, 1) != 0) return false;
    }
    return true;
}

std::optional<std::string> Run::WaitForSave(int watch, std::string_view prefix, bool skipsEarlier) const {
    alignas(inotify_event) char events[4096];
    if (skipsEarlier) {
        while (read(watch, events, sizeof events) > 0) {
        }
    }
    pollfd waits[] = {{.fd = socket, .events = POLLIN}, {.fd = watch, .events = POLLIN}};
    // After the app's answer, a group that it queued before it still writes its journal.
    bool answered = false;
    while (poll(waits, 2, answered ? 1 : -1) >= 0) {
        for (ssize_t size = read(watch, events, sizeof events), at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            const std::string_view name = event->len > 0 ? event->name : "";
            if (name.starts_with(prefix) && name.ends_with(".draft")) return event->name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        if (answered || waits[0].revents != 0) {
            if (!heartbeat->inGroup) return std::nullopt;
            answered = true;
            // poll passes over it.
            waits[0].fd = -1;
        }
    }
    return std::nullopt;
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
