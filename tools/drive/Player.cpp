#include "tools/drive/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameTiming.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "main/Startup.h"
#include "platform/http/Http.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Wallet.h"
#include "tools/drive/bots/Bot.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr double FrameSeconds = 1.0 / FramesPerSecond;
constexpr int PatienceSeconds = 60;
constexpr int FramesPerDragSegment = 6;
// A control that takes no tap yet, as one growing in, is waited for so long before a tap on it fails.
constexpr float GrowingSeconds = 1;

int64_t FramesIn(double seconds) {
    return RoundToInt<int64_t>(seconds * FramesPerSecond);
}

// Each command reads its whole line before it acts, so that a bad line changes nothing.
template <class T>
T Last(const ScriptLine& line, T argument) {
    line.End();
    return argument;
}

// The main thread's own processor time: unlike the wall clock, it doesn't grow when a busy machine takes the processor
// away, though it leaves out what the frame waits for (a disk's flush).
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[CeilToInt<size_t>(share * static_cast<double>(samples.size())) - 1];
}

// A level of a game with a bot is in play, even one that its bot leaves to the player.
bool IsLevelInPlay() {
    return std::ranges::any_of(Bots::Makers(), [](Bots::Maker make) { return make() != nullptr; });
}

constexpr double BytesPerMegabyte = 1024 * 1024;

double ResidentMegabytes() {
    const std::vector<std::string> pages = Split(ReadFile("/proc/self/statm").value_or("0 0"), ' ');
    return ParseDouble(pages.at(1)).value_or(0) * getpagesize() / BytesPerMegabyte;
}

// The most that has been resident at once in this process's life.
double PeakResidentMegabytes() {
    for (const std::string& line : Split(ReadFile("/proc/self/status").value_or(""), '\n')) {
        if (!line.starts_with("VmHWM:")) continue;
        return ParseDouble(Trim(Replace(line.substr(6), "kB", ""))).value_or(0) / 1024;
    }
    return 0;
}

// What the program holds on the heap now, in every arena and in blocks of their own.
int NodesIn(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += NodesIn(*child);
    return count;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / BytesPerMegabyte;
}

} // namespace

std::string Player::Answer(const std::string& text) {
    static const OrderedMap<std::string, void (Player::*)(ScriptLine&)> commands{
        {"wait", &Player::WaitFor},        {"until", &Player::WaitUntil},   {"gone", &Player::WaitUntilGone},
        {"expect", &Player::Expect},       {"tap", &Player::Tap},           {"drag", &Player::Drag},
        {"down", &Player::Down},           {"move", &Player::Move},         {"up", &Player::Up},
        {"key", &Player::PressKey},        {"type", &Player::Type},         {"dump", &Player::Dump},
        {"shot", &Player::Shoot},          {"scene", &Player::LoadScene},   {"clock", &Player::MoveClock},
        {"pause", &Player::Pause},         {"net", &Player::SwitchNetwork}, {"monkey", &Player::RunMonkey},
        {"stats", &Player::ReportStats},   {"seed", &Player::Reseed},       {"draw", &Player::TimeDrawing},
        {"wallet", &Player::ReportWallet}, {"nodes", &Player::CountNodes},  {"bot", &Player::PlayBot},
    };
    try {
        ScriptLine line(text);
        if (line.AtEnd()) return "ok";
        const std::string word = line.TakeWord("a command");
        const auto* command = commands.Find(word);
        if (!command) throw Failure("there is no command '" + word + "'; docs/driver.md lists them");
        report.reset();
        (this->**command)(line);
        return report ? report->ToJson() : "ok";
    } catch (const std::exception& error) {
        return "fail: " + Replace(error.what(), "\n", " ");
    }
}

void Player::WaitFor(ScriptLine& line) {
    Run(Last(line, line.TakeSeconds()));
}

void Player::WaitUntil(ScriptLine& line) {
    const Target target = Last(line, line.TakeTarget());
    RunUntil([&] { return Sight::Find(target).has_value(); }, target.ToString() + " did not appear");
}

void Player::WaitUntilGone(ScriptLine& line) {
    const Target target = Last(line, line.TakeTarget());
    RunUntil([&] { return !Sight::Find(target); }, target.ToString() + " did not go");
}

void Player::Expect(ScriptLine& line) {
    const Target target = Last(line, line.TakeTarget());
    if (!Sight::Find(target)) throw Failure(target.ToString() + " is not on screen");
}

void Player::Tap(ScriptLine& line) {
    if (!line.AtTarget()) {
        const Vec2 point = Last(line, line.TakePoint());
        return DragThrough({&point, 1});
    }
    const Target target = Last(line, line.TakeTarget());
    // As a player lets a popup come in before tapping what it offers, and a control grow in: neither takes a tap
    // until then.
    const auto showing = [](const Ref<Popup>& popup) { return popup->IsShowing(); };
    RunUntil([&] { return std::ranges::none_of(Popups::Visible(), showing); }, "a popup did not finish showing");
    for (int64_t frames = FramesIn(GrowingSeconds);; --frames) {
        try {
            const Vec2 point = Sight::AimAt(target);
            return DragThrough({&point, 1});
        } catch (const Sight::Disabled&) {
            if (frames == 0) throw;
        }
        Step();
    }
}

void Player::Drag(ScriptLine& line) {
    std::vector<Vec2> points;
    while (points.size() < 2 || !line.AtEnd()) points.push_back(line.TakePoint());
    DragThrough(points);
}

void Player::Down(ScriptLine& line) {
    Touch(FingerAction::Down, Last(line, line.TakePoint()));
}

void Player::Move(ScriptLine& line) {
    Touch(FingerAction::Move, Last(line, line.TakePoint()));
}

void Player::Up(ScriptLine& line) {
    line.End();
    Touch(FingerAction::Up, heldAt.value_or(Vec2(0)));
}

void Player::PressKey(ScriptLine& line) {
    const std::string name = Last(line, line.TakeWord("a key's name"));
    const std::optional<Key> key = KeyFromName(name);
    if (!key) throw Failure("there is no key '" + name + "'");
    Press(*key);
}

void Player::Type(ScriptLine& line) {
    Input::Post(TextInput{Last(line, line.TakeWord("\"text\""))});
    Step();
}

void Player::Dump(ScriptLine& line) {
    report = Last(line, Sight::Dump());
}

void Player::Shoot(ScriptLine& line) {
    const std::filesystem::path file = Last(line, line.TakeWord("a file name"));
    // A script names where its pictures go; the folder need not be there yet.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (!Window::Capture().SavePng(file)) throw Failure("can't write " + file.string());
}

void Player::LoadScene(ScriptLine& line) {
    const Task<> loading = OpenSceneAfterBoot(Last(line, line.TakeWord("a scene's name")));
    RunUntil([&] { return loading.IsDone(); }, "the boot did not end");
    loading.Result();
}

void Player::MoveClock(ScriptLine& line) {
    Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(Last(line, line.TakeNumber("a number of seconds"))));
}

void Player::Reseed(ScriptLine& line) {
    Random::Seed(Saturate<uint32_t>(Last(line, line.TakeNumber("a seed"))));
}

void Player::Pause(ScriptLine& line) {
    Minimise(Last(line, line.TakeSeconds()));
}

void Player::SwitchNetwork(ScriptLine& line) {
    const std::string state = Last(line, line.TakeWord("on or off"));
    if (state != "on" && state != "off") throw Failure("expected on or off");
    platform::Http::SetReachable(state == "on");
}

void Player::RunMonkey(ScriptLine& line) {
    const int64_t end = Time::FrameCount() + FramesIn(Last(line, line.TakeSeconds()));
    // A stream of their own, so that the detours take no draws from the taps.
    RandomStream detours(Random::Monkey().NextBits());
    const bool wasOnline = platform::Http::IsReachable();
    deadEnds.Restart();
    while (Time::FrameCount() < end) {
        const std::vector<Sight::Thing> things = Sight::Tappables();
        deadEnds.See(Time::FrameCount(), things.empty(), things.empty() && IsLevelInPlay(), &Player::DescribeScreen);
        MakeMonkeyMove(things);
        MakeMonkeyDetour(detours);
        const int64_t rest = std::min(Random::Monkey().Range(int64_t{1}, FramesIn(0.6)), end - Time::FrameCount());
        Run(static_cast<double>(rest) * FrameSeconds);
    }
    // The script goes on as it was.
    netReturnsAt.reset();
    platform::Http::SetReachable(wasOnline);
}

void Player::ReportStats(ScriptLine& line) {
    line.End();
    Value::Map stats{
        {"frames", frameMilliseconds.size()},
        {"logic_ms_p50", Percentile(frameMilliseconds, 0.5)},
        {"logic_ms_p99", Percentile(frameMilliseconds, 0.99)},
        {"logic_ms_max", Percentile(frameMilliseconds, 1)},
        {"cpu_ms_p50", Percentile(frameCpuMilliseconds, 0.5)},
        {"cpu_ms_p99", Percentile(frameCpuMilliseconds, 0.99)},
        {"cpu_ms_max", Percentile(frameCpuMilliseconds, 1)},
    };
    // The frame times are the driver's, and a long stretch without stats leaves their lists large: they are given
    // back before the heap is counted, so that the counts are the game's alone.
    frameMilliseconds = {};
    frameCpuMilliseconds = {};
    stats["draw_calls"] = DrawList::Current().DrawCalls();
    stats["nodes"] = World::NodeCount();
    stats["rss_mb"] = ResidentMegabytes();
    stats["peak_rss_mb"] = PeakResidentMegabytes();
    stats["heap_mb"] = HeapMegabytes();
    report = std::move(stats);
}

void Player::CountNodes(ScriptLine& line) {
    const Target target = Last(line, line.TakeTarget());
    if (!target.isNode) throw Failure("expected @NodeName");
    const Ref<Node> node = World::FindNode(target.name, Search::IncludeInactive);
    report = Value::Map{{"nodes", node ? NodesIn(*node) : 0}};
}

// Runs no frame while the screen is drawn again and again, so that it stays as it is. Under a popup, the cameras'
// picture of a still screen would then be kept from each draw to the next even where play draws it anew, as something
// behind the popup moves: one frame of play between two draws first tells which it is, and the measure does as play.
void Player::TimeDrawing(ScriptLine& line) {
    line.End();
    Window::DrawAndWait();
    Step();
    Window::DrawAndWait();
    const bool keptInPlay = Window::ReusedCamerasPicture();
    Window::KeepCamerasPicture(keptInPlay);
    const FrameTiming::Times times = FrameTiming::Measure();
    Window::KeepCamerasPicture(true);
    report = Value::Map{
        {"draw_ms", times.scene * 1000},  {"reference_ms", times.reference * 1000},
        {"ratio", times.Ratio()},         {"draw_calls", DrawList::Current().DrawCalls()},
        {"renderer", Window::Renderer()}, {"kept_cameras_picture", keptInPlay},
    };
}

void Player::ReportWallet(ScriptLine& line) {
    line.End();
    const std::optional<Value::Map> held = Wallet::Held();
    const std::vector<std::string> entries = held ? Wallet::HeldEntries() : std::vector<std::string>();
    report = Value::Map{{"saved", Wallet::Saved()},
                        {"held", held ? Value(*held) : Value()},
                        {"savedDeals", Wallet::SavedBooks().deals},
                        {"owedCash", Wallet::OwedCash()},
                        {"entries", Value::List(entries.begin(), entries.end())}};
}

void Player::PlayBot(ScriptLine& line) {
    // Longer than any level takes a bot, slow animations and all.
    constexpr int LevelPatienceSeconds = 600;
    line.End();
    std::unique_ptr<Bots::Bot> bot;
    for (const Bots::Maker make : Bots::Makers()) {
        if ((bot = make())) break;
    }
    if (!bot) throw Failure("no level of a game with a bot is in play");
    if (bot->IsTaught()) throw Failure("the level in play teaches a move, which is no bot's to play");
    const int64_t start = Time::FrameCount();
    int moves = 0;
    std::optional<bool> outcome;
    while (!(outcome = bot->Outcome())) {
        if (Time::FrameCount() - start > FramesIn(LevelPatienceSeconds)) {
            throw Failure(fmt::format("the bot's level has not ended in {} seconds, after {} moves",
                                      LevelPatienceSeconds, moves));
        }
        const std::optional<Bots::Touches> move = bot->NextMove();
        if (!move || move->points.empty()) {
            Step();
            continue;
        }
        DragThrough(move->points);
        ++moves;
    }
    report = Value::Map{{"won", *outcome},
                        {"moves", moves},
                        {"seconds", static_cast<double>(Time::FrameCount() - start) * FrameSeconds}};
}

void Player::Press(Key key) {
    for (const bool down : {true, false}) {
        Input::Post(KeyInput{key, down});
        Step();
    }
}

void Player::Minimise(double seconds) {
    Loop::SetPaused(true);
    Time::PassWhilePaused(seconds);
    Loop::SetPaused(false);
    Step();
}

void Player::Step() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    Loop::RunFrame(FrameSeconds);
    frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    frameCpuMilliseconds.push_back(ThreadCpuMilliseconds() - cpuStart);
    // A device draws every frame, and the first one of a new scene lets the last one's pictures go, outside the frame's
    // logic.
    Window::ReleaseLeftScene();
    if (heartbeat) {
        heartbeat->utcMilliseconds = Calendar::UtcNow().UnixMilliseconds();
        const std::optional<double> cash = Wallet::HeldCash();
        heartbeat->heldCash = cash.value_or(std::nan(""));
        // Once a game second: each game's look at its level takes time.
        if (Time::FrameCount() % FramesPerSecond == 0) {
            heartbeat->levelInPlay = IsLevelInPlay();
            const uint64_t entries = cash ? Wallet::EntryBits(Wallet::HeldEntries()) : 0;
            heartbeat->heldEntries = entries & std::exchange(entriesASecondAgo, entries);
        }
        heartbeat->frames = Time::FrameCount();
    }
    // A real server needs real time, or every time-out would win the race; so does a sound that is heard, and a thread
    // that unpacks what the game waits for, which the frames would outrun by as much as a busy machine slows it.
    if (realTime || platform::Http::OpenRequests() > 0 || Content::UnpackingCount() > 0) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(FrameSeconds));
    }
}

void Player::Run(double seconds) {
    for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Player::RunUntil(const std::function<bool()>& condition, const std::string& complaint) {
    for (int64_t frames = FramesIn(PatienceSeconds); !condition(); --frames) {
        if (frames == 0) throw Failure(fmt::format("{} within {} seconds", complaint, PatienceSeconds));
        Step();
    }
}

void Player::Touch(FingerAction action, Vec2 point) {
    if (heldAt && action == FingerAction::Down) throw Failure("a finger is down already");
    if (!heldAt && action != FingerAction::Down) throw Failure("no finger is down");
    heldAt = action == FingerAction::Up ? std::nullopt : std::optional(point);
    Input::Post(FingerInput{action, point});
    Step();
}

void Player::DragThrough(std::span<const Vec2> points) {
    Touch(FingerAction::Down, points.front());
    for (size_t next = 1; next < points.size(); ++next) {
        for (int frame = 1; frame <= FramesPerDragSegment; ++frame) {
            const float progress = static_cast<float>(frame) / FramesPerDragSegment;
            Touch(FingerAction::Move, Lerp(points[next - 1], points[next], progress));
        }
    }
    Touch(FingerAction::Up, points.back());
}

void Player::MakeMonkeyMove(const std::vector<Sight::Thing>& things) {
    constexpr float AimedShare = 0.85f;
    constexpr float DragShare = 0.1f;
    RandomStream& random = Random::Monkey();
    const auto anywhere = [&] { return Screen::Area().At({random.Unit(), random.Unit()}); };

    const bool isAimed = random.Unit() < AimedShare && !things.empty();
    std::vector<Vec2> points{isAimed ? things[random.Index(things.size())].point : anywhere()};
    if (random.Unit() < DragShare) points.push_back(anywhere());
    DragThrough(points);
}

void Player::MakeMonkeyDetour(RandomStream& random) {
    constexpr float BackShare = 0.03f;
    constexpr float PauseShare = 0.004f;
    constexpr float NetShare = 0.004f;
    constexpr float DateShare = 0.003f;
    constexpr double Hour = 3600;

    if (netReturnsAt && Time::FrameCount() >= *netReturnsAt) {
        netReturnsAt.reset();
        platform::Http::SetReachable(true);
    }
    float roll = random.Unit();
    if ((roll -= BackShare) < 0) {
        Press(Key::Escape);
    } else if ((roll -= PauseShare) < 0) {
        // Mostly a glance at another app, sometimes the rest of the day.
        const double seconds = random.Unit() < 0.7f ? random.Range(1.0f, 60.0f) : random.Range(1.0f, 4.0f) * Hour;
        Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(seconds));
        Minimise(seconds);
    } else if ((roll -= NetShare) < 0) {
        if (netReturnsAt || !platform::Http::IsReachable()) return;
        platform::Http::SetReachable(false);
        netReturnsAt = Time::FrameCount() + FramesIn(random.Range(5.0f, 120.0f));
    } else if ((roll -= DateShare) < 0) {
        const double hours = random.Unit() < 0.5f ? random.Range(1, 13) : 24 * random.Range(1, 4);
        Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(hours * Hour));
    }
}

std::string Player::DescribeScreen() {
    std::string look = "scene " + Scenes::CurrentName();
    for (const Ref<View>& view : View::Visible()) look += ", view " + view->Id();
    for (const Ref<Popup>& popup : Popups::Visible()) look += ", popup " + popup->Name();
    std::string texts;
    for (const Sight::Thing& text : Sight::Texts()) texts += " \"" + text.text + '"';
    return look + ", showing" + (texts.empty() ? " nothing" : texts);
}
