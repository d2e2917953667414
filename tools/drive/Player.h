// Carries out script lines on the app in this process.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/input/InputEvent.h"
#include "tools/drive/DeadEndWatch.h"
#include "tools/drive/Heartbeat.h"
#include "tools/drive/ScriptLine.h"
#include "tools/drive/Sight.h"

class Player {
public:
    // Tells the heartbeat of every frame.
    explicit Player(Heartbeat* heartbeat = nullptr, bool realTime = false) : heartbeat(heartbeat), realTime(realTime) {}

    // "ok", "fail: why", or JSON.
    std::string Answer(const std::string& text);

private:
    void WaitFor(ScriptLine& line);
    void WaitUntil(ScriptLine& line);
    void WaitUntilGone(ScriptLine& line);
    void Expect(ScriptLine& line);
    void Tap(ScriptLine& line);
    void Drag(ScriptLine& line);
    void Down(ScriptLine& line);
    void Move(ScriptLine& line);
    void Up(ScriptLine& line);
    void PressKey(ScriptLine& line);
    void Type(ScriptLine& line);
    void Dump(ScriptLine& line);
    void Shoot(ScriptLine& line);
    void LoadScene(ScriptLine& line);
    void MoveClock(ScriptLine& line);
    void Reseed(ScriptLine& line);
    void Pause(ScriptLine& line);
    void SwitchNetwork(ScriptLine& line);
    void RunMonkey(ScriptLine& line);
    void ReportStats(ScriptLine& line);
    void CountNodes(ScriptLine& line);
    void TimeDrawing(ScriptLine& line);
    void ReportWallet(ScriptLine& line);
    void PlayBot(ScriptLine& line);

    void Step();
    void Run(double seconds);
    void RunUntil(const std::function<bool()>& condition, const std::string& complaint);
    // Posts the event and runs the frame that takes it.
    void Touch(FingerAction action, Vec2 point);
    void DragThrough(std::span<const Vec2> points);
    void Press(Key key);
    void Minimise(double seconds);
    void MakeMonkeyMove(const std::vector<Sight::Thing>& things);
    // Now and then does what else a player does: the back key, a pause, a lost connection, a later date.
    void MakeMonkeyDetour(RandomStream& random);
    // The scene, its views and popups, and the texts on screen.
    static std::string DescribeScreen();

    Heartbeat* heartbeat;
    bool realTime;
    // Wallet::EntryBits at the last game second.
    uint64_t entriesASecondAgo = 0;
    std::optional<Value> report;
    std::optional<Vec2> heldAt;
    // Since the last `stats`.
    std::vector<double> frameMilliseconds;
    std::vector<double> frameCpuMilliseconds;

    // The monkey's connection comes back at this frame.
    std::optional<int64_t> netReturnsAt;
    DeadEndWatch deadEnds;
};
