// What the app tells of itself after every frame, in memory that the driver reads while the app plays, and after it
// has been killed.
#pragma once

#include <atomic>
#include <cstdint>

struct Heartbeat {
    std::atomic<int64_t> frames = 0;
    std::atomic<int64_t> utcMilliseconds = 0;
    // NaN until the boot has ended.
    std::atomic<double> heldCash = 0;
    // Whether a level of a game with a bot was in play a game second ago at the latest.
    std::atomic<bool> levelInPlay = false;
    // The paid entries that the app held both at the last game second and at the one before (Wallet::EntryBits): a
    // kill can't have struck one in the instant of its payment, before its save.
    std::atomic<uint64_t> heldEntries = 0;
    // Whether the app's disk writer holds a save that the disk doesn't have yet, queued or being written.
    std::atomic<bool> isWriting = false;

    // Set by the driver while a kill may strike: only then does the app read the books before each group, a read
    // that waits for the writes queued ahead of the group.
    std::atomic<bool> watchesGroups = false;
    // The records saved together as a kill strikes: whether a group is being written, and the cash and the deals
    // played that the disk holds before it and that it brings.
    std::atomic<bool> inGroup = false;
    // The write that the group has begun: its journal is 0, its files follow, and the journal's removal ends it.
    std::atomic<int> groupStep = -1;
    std::atomic<double> cashBefore = 0;
    std::atomic<double> cashAfter = 0;
    std::atomic<int64_t> dealsBefore = 0;
    std::atomic<int64_t> dealsAfter = 0;
    // Set by the driver for a kill inside the group that a line saves: that group's writer, its writes done, waits
    // at the group's end for the kill, which a busy machine would otherwise let the group outrun.
    std::atomic<bool> holdsGroupEnd = false;
    // The paid entries that the app holds as the group is queued (Wallet::EntryBits), which its records bring: a run
    // that the group ends, as its prize is paid, is no longer among them.
    std::atomic<uint64_t> entriesAfter = 0;
};
