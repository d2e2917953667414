/*
 * Runs the game's storage against real files: path checks, the instance lock, settings, sealing,
 * single saves, journalled groups, the writer thread and preferences. What a process holds in
 * memory would hide what a restart finds, so several tests play a first run in a forked child and
 * then read the disk in the parent. The crash tests fork a writer, wait through inotify until a
 * draft appears, kill the writer and load what is left. The HeldWriter tests block the writer
 * thread, queue jobs in a known order, release it, and check which files land and when the
 * callbacks run.
 */
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <future>
#include <thread>

#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include "engine/core/Random.h"
#include "engine/loop/Loop.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveGroup.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Says whether a write began in the watched folder within a few seconds, of a file whose name starts so.
bool WaitForDraft(int watch, std::string_view name = "") {
    // Holds an event with the longest name a file can have; read fails on a buffer too small for
    // the next event.
    alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
    pollfd waiting{.fd = watch, .events = POLLIN};
    // The five seconds start again after each batch of events, and a quiet spell that long gives
    // false. The watch must be non-blocking, or the inner read would hang once the queue is empty
    // instead of coming back here.
    while (poll(&waiting, 1, 5000) > 0) {
        while (read(watch, event, sizeof event) > 0) {
            // The name follows the fixed header and is padded with zero bytes, so the view ends at
            // the first of them.
            const std::string_view created(event + sizeof(inotify_event));
            if (created.starts_with(name) && created.ends_with(".draft")) return true;
        }
    }
    return false;
}

// Forgets the writes that began before now, so that the next wait sees a new one.
void Drain(int watch) {
    alignas(inotify_event) char events[4096];
    while (read(watch, events, sizeof events) > 0) {
    }
}

TEST(DataFolder, RefusesNamesThatLeaveIt) {
    DataFolder::Use(TestFolder());
    // A leading slash is dropped, and a ".." that stays inside cancels the folder before it:
    // "/shots/../a.png" becomes "a.png".
    EXPECT_EQ(DataFolder::Resolve("/shots/../a.png"), TestFolder() / "a.png");
    EXPECT_EQ(DataFolder::Resolve("//etc/passwd"), TestFolder() / "etc/passwd");
    // The folder itself is refused as well as what lies above it: "a/.." never leaves, but it
    // names no file inside.
    for (const char* name : {"", "/", ".", "..", "../a", "/../a", "a/../../b", "a/.."}) {
        EXPECT_FALSE(DataFolder::Resolve(name)) << name;
    }
}

TEST(DataFolder, HoldsOneInstanceAndTheLockDiesWithItsProcess) {
    // The child takes the lock and exits without giving it up; the kernel drops it with the
    // child's descriptors. The run also leaves the lock file behind, which the open below needs,
    // as it doesn't create one.
    EarlierRun(DataFolder::Lock);

    // A flock belongs to the open file, not to the process, so this second descriptor shuts out
    // DataFolder::Lock even from within the same process.
    const int otherInstance = open((DataFolder::Path() / "lock").c_str(), O_RDWR);
    ASSERT_EQ(flock(otherInstance, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT(DataFolder::Lock, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    // Closing the only descriptor of this open file frees its lock, so that the next call can take
    // it.
    close(otherInstance);
    EXPECT_NO_THROW(DataFolder::Lock());
}

TEST(Settings, NonsenseGivesOneWarningAndTheDefault) {
    // Whatever Settings remembers of the broken file dies with the child, so the parent reads the
    // second file afresh.
    EarlierRun([] {
        ReplaceFile(DataFolder::SettingsPath(), "{oops");
        LogCapture log;
        EXPECT_EQ(Settings::Text("profile", "default"), "default");
        EXPECT_TRUE(log.Has("settings.json"));
    });

    ReplaceFile(DataFolder::SettingsPath(), R"({"net": {"port": "many", "host": "here"}})");
    LogCapture log;
    EXPECT_EQ(Settings::Text("net.host"), "here");
    // The port is text where a number is asked for. Asking twice must still log one line, and the
    // absent switch below must log none, which is why the count ends at 1.
    EXPECT_EQ(Settings::Int("net.port", 80), 80);
    EXPECT_EQ(Settings::Int("net.port", 80), 80);
    EXPECT_TRUE(Settings::Bool("absent.switch", true));
    EXPECT_EQ(log.lines.size(), 1u);

    // Overriding one key must leave its neighbour in the same section as the file has it.
    Settings::Override("net.port", 8080);
    EXPECT_EQ(Settings::Int("net.port"), 8080);
    EXPECT_EQ(Settings::Text("net.host"), "here");
}

TEST(Settings, AnyFileGivesTheDefaultsAndSaysWhy) {
    // Each text comes with a piece of the warning it must cause. The explicit length 12 keeps the
    // leading zero byte, which would otherwise end the string at once. The brackets test deep
    // nesting; 1e400 is beyond a double, the twenty nines are beyond 64 bits, and -9999999999 fits
    // 64 bits but not a 32-bit int.
    const std::pair<std::string, const char*> files[] = {
        {"", "settings.json"},
        {std::string("\0\xff\xfe garbage", 12), "settings.json"},
        {"[1, 2]", "settings.json"},
        {std::string(5000, '[') + std::string(5000, ']'), "settings.json"},
        {R"({"net": "everywhere"})", "inside a section"},
        {R"({"net": {"port": 1e400}})", "settings.json"},
        {R"({"net": {"port": 99999999999999999999}})", "a whole number"},
        {R"({"net": {"port": -9999999999}})", "a whole number"},
    };
    for (const auto& [text, complaint] : files) {
        // Cut to 40 characters, so that a failure on the nested text doesn't print ten thousand
        // brackets.
        SCOPED_TRACE(text.substr(0, 40));
        EarlierRun([&] {
            ReplaceFile(DataFolder::SettingsPath(), text);
            LogCapture log;
            EXPECT_EQ(Settings::Int("net.port", 80), 80);
            EXPECT_EQ(Settings::Text("net.host", "here"), "here");
            EXPECT_TRUE(log.Has(complaint)) << testing::PrintToString(log.lines);
        });
    }
}

TEST(Crypto, DigestsMatchTheStandards) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // Compares the first 16 of the digest's 32 bytes.
    EXPECT_THAT(Crypto::ToHex(Crypto::Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea414140de5dae2223"));
    EXPECT_THAT(Crypto::NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(Crypto, NoticesEveryChangedOrMissingByte) {
    const std::string sealed = Crypto::Seal("cash: 100", "secret");
    EXPECT_EQ(Crypto::Unseal(sealed, "secret"), "cash: 100");
    EXPECT_FALSE(Crypto::Unseal(sealed, "guess"));
    // Flips the lowest bit of each byte in turn, then cuts the text at each length from 0 to one
    // short of the whole. No byte may be left out of the check, whichever part of the sealed text
    // it belongs to.
    for (size_t index = 0; index < sealed.size(); ++index) {
        std::string damaged = sealed;
        damaged[index] ^= 1;
        EXPECT_FALSE(Crypto::Unseal(damaged, "secret")) << index;
        EXPECT_FALSE(Crypto::Unseal(sealed.substr(0, index), "secret")) << index;
    }
}

// The saves on players' disks were sealed so: a key derived from the password by ten thousand rounds of HMAC-SHA-256
// over the game's salt, under which AES-256-GCM sealed "cash: 250" with the nonce 0 to 11.
TEST(Crypto, OpensWhatEarlierRunsSealedWithTheKeyDerivedAhead) {
    constexpr std::string_view SealedHex =
        "54565331000102030405060708090a0b016f8b2a604900f4359433ea28c4bb409393ecb60b3f16979b";
    std::string sealed;
    // Two hex digits make one byte: "6f" is 6 * 16 + 15 = 111. The bytes are fixed rather than
    // sealed here, because a change of format or key derivation that still opens its own output
    // would pass a round trip.
    for (size_t at = 0; at < SealedHex.size(); at += 2)
        sealed += static_cast<char>(std::stoi(std::string(SealedHex.substr(at, 2)), nullptr, 16));
    std::string password = "ahead";
    Crypto::DeriveKeyAhead(password);
    // The derivation keeps its own copy.
    password = "other";
    EXPECT_EQ(Crypto::Unseal(sealed, "ahead"), "cash: 250");
    EXPECT_FALSE(Crypto::Unseal(sealed, password));
}

TEST(SaveFile, KeepsEveryUnreadableFileBesideTheNewOne) {
    const SaveFile file("profile", {.password = "secret"});
    // Each round spoils the file, loads it and saves anew. The second must not overwrite what the
    // first set aside, so the copies are numbered: "first" goes to unreadable-1 and "second" to
    // unreadable-2.
    for (const char* damage : {"first", "second"}) {
        ReplaceFile(file.Path(), damage);
        EXPECT_TRUE(file.LoadOrSetAside().IsNull());
        file.Save(Yaml("{cash: 5}"));
    }
    EXPECT_EQ(file.Load()["cash"].AsInt(), 5);
    // The document must not be readable in the file, where even the key's name would give it away.
    EXPECT_THAT(*ReadFile(file.Path()), Not(testing::HasSubstr("cash")));
    EXPECT_EQ(ReadFile(DataFolder::Path() / "profile.unreadable-1"), "first");
    EXPECT_EQ(ReadFile(DataFolder::Path() / "profile.unreadable-2"), "second");
}

TEST(SaveFile, AWriterKilledAtAnyMomentLeavesTheOldDocumentOrANewOne) {
    const SaveFile file("profile", {.password = "secret"});
    // 64 KiB make each write long enough for a kill to land inside it, and a document cut short
    // would show in the padding.
    const std::string padding(1 << 16, 'x');
    const auto version = [&](int64_t count) { return Value(Value::Map{{"count", count}, {"padding", padding}}); };
    file.Save(version(0));
    // Each kill falls soon after a write has begun: inside it, just after it, or inside the next one.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, DataFolder::Path().c_str(), IN_CREATE), 0);

    // A fixed seed repeats the same delays on each run, though where they fall in a write still
    // depends on the machine.
    RandomStream random(7);
    int64_t last = 0;
    int inMidWrite = 0;
    for (int kill = 0; kill < 60; ++kill) {
        std::fflush(nullptr);
        // Comes before the fork: after it, this could swallow the new writer's first draft, and an
        // event left from the previous writer would end the wait too early.
        Drain(watch);
        const pid_t writer = fork();
        if (writer == 0) {
            // The child never leaves this loop by itself; the kill ends it. Counting on from the
            // last loaded version makes a step back visible.
            for (int64_t count = last + 1;; ++count) file.Save(version(count));
        }
        EXPECT_TRUE(WaitForDraft(watch)) << "no write began";
        // A third of the kills come after one save has ended, however slowly a busy machine lets the writer run.
        if (kill % 3 == 0) EXPECT_TRUE(WaitForDraft(watch)) << "no second write began";
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2000)));
        ::kill(writer, SIGKILL);
        // Once the writer is reaped, nothing changes the folder any more, so the checks below see
        // a state at rest.
        waitpid(writer, nullptr, 0);
        // A draft still there means that the kill came before the file took its final name.
        inMidWrite += fs::exists(file.Path().string() + ".draft");

        const Value document = file.Load();
        // Equal to the last count when the kill came before any new version landed, higher
        // otherwise, but never lower.
        EXPECT_GE(document["count"].AsInt64(), last);
        EXPECT_EQ(document["padding"].AsText(), padding);
        last = document["count"].AsInt64();
    }
    close(watch);
    // Without this the test could pass by killing only between writes, which proves nothing.
    EXPECT_GT(inMidWrite, 10) << "too few kills fell inside a write to show anything";
    EXPECT_GT(last, 10) << "a draft left by a kill stopped later saves";
}

// Two documents that must agree: a wallet, and the run that paid into it.
class SavedTogether : public testing::Test {
protected:
    // SaveVersion adds the files in this order, so "run" is replaced second, and Loaded gives the
    // counts in the same order.
    static constexpr std::array Names{"wallet", "run"};
    static constexpr SaveFile::Options Sealed() { return {.password = "secret"}; }

    static Value Version(int64_t count) { return Value::Map{{"count", count}, {"padding", std::string(1 << 15, 'x')}}; }
    static void SaveVersion(int64_t count) {
        SaveGroup group(Sealed());
        for (const char* name : Names) group.Add(name, Version(count));
        group.Save();
    }
    // What a restart loads: the journal first, then each file.
    static std::vector<int64_t> Loaded() {
        // Must precede the loads: after a kill between the two replacements the files differ until
        // the journal is replayed.
        SaveGroup::Replay(Sealed());
        std::vector<int64_t> counts;
        for (const char* name : Names) counts.push_back(SaveFile(name, Sealed()).Load()["count"].AsInt64());
        return counts;
    }
    // True from the moment the journal lands until the group has removed it, so it tells a group
    // cut short from one that ended.
    static bool JournalLies() { return fs::exists(DataFolder::Path() / SaveGroup::JournalName); }
};

TEST_F(SavedTogether, AKillAtEveryStepLoadsAllOfTheOldOrAllOfTheNew) {
    // The journal, the two files, the journal's removal, and past the end.
    for (int stop = 0; stop <= 4; ++stop) {
        SCOPED_TRACE(stop);
        SaveVersion(1);
        std::fflush(nullptr);
        const pid_t writer = fork();
        if (writer == 0) {
            // Set in the child alone, so the parent's own saves run on undisturbed. Leaving by
            // _exit runs no destructors and no later steps, as a kill would.
            SaveGroup::onStep = [stop](int step) {
                if (step == stop) _exit(0);
            };
            SaveVersion(2);
            // Ends the child when no step matched; otherwise it would go on as a second copy of
            // the test.
            _exit(0);
        }
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(JournalLies(), stop >= 1 && stop <= 3);
        // At stop 0 no journal exists yet, so version 1 stands. From 1 to 3 the journal lies there
        // and the replay must bring both files to 2, and at 4 they are there already.
        const int64_t expected = stop == 0 ? 1 : 2;
        EXPECT_THAT(Loaded(), testing::ElementsAre(expected, expected));
        EXPECT_FALSE(JournalLies());
        // A second restart finds the same.
        EXPECT_THAT(Loaded(), testing::ElementsAre(expected, expected));
    }
}

TEST_F(SavedTogether, KillsAtRandomInstantsNeverSplitTheGroup) {
    SaveVersion(0);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, DataFolder::Path().c_str(), IN_CREATE), 0);
    RandomStream random(11);
    int64_t last = 0;
    int withJournal = 0;
    for (int kill = 0; kill < 60; ++kill) {
        std::fflush(nullptr);
        Drain(watch);
        const pid_t writer = fork();
        if (writer == 0) {
            for (int64_t count = last + 1;; ++count) SaveVersion(count);
        }
        // Soon after the first file is replaced: before the second is, while it is, or in the next group.
        EXPECT_TRUE(WaitForDraft(watch, "run")) << "no write began";
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 600)));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Counted before Loaded, whose replay removes the journal.
        withJournal += JournalLies();

        const std::vector<int64_t> counts = Loaded();
        EXPECT_EQ(counts[0], counts[1]) << "kill " << kill;
        EXPECT_GE(counts[0], last);
        last = counts[0];
    }
    close(watch);
    EXPECT_GT(withJournal, 5) << "too few kills fell between the journal and its removal to show anything";
}

TEST_F(SavedTogether, ADamagedJournalIsSetAsideAndTheOldFilesStand) {
    SaveVersion(1);
    // The second journal is sealed with the right password, so only the check of its names can
    // refuse it: "../out" would land beside the data folder.
    for (const std::string& journal : {std::string("garbage"), Crypto::Seal(R"({"files": [{"name": "../out",
        "document": {}}]})",
                                                                            "secret")}) {
        ReplaceFile(DataFolder::Path() / SaveGroup::JournalName, journal);
        LogCapture log;
        EXPECT_THAT(Loaded(), testing::ElementsAre(1, 1));
        EXPECT_FALSE(JournalLies());
        EXPECT_FALSE(fs::exists(DataFolder::Path().parent_path() / "out"));
    }
}

// Holds the writer thread before its first job until Release.
class HeldWriter : public testing::Test {
protected:
    HeldWriter() {
        // The folder must exist before a test can watch it.
        fs::create_directories(DataFolder::Path());
        // The hook owns a copy of the shared future, so the writer thread never reaches into the
        // fixture to wait.
        DiskWriter::beforeJob = [released = released] { released.wait(); };
    }
    ~HeldWriter() override {
        // The order matters: Wait would block for good behind a held writer, and the hook may go
        // only once no job can call it.
        Release();
        DiskWriter::Wait();
        DiskWriter::beforeJob = nullptr;
    }
    void Release() {
        // A promise throws when it is set twice, and both a test and the destructor call this. The
        // tests that call it from another thread join that thread first, so the flag needs no
        // lock.
        if (!std::exchange(isReleased, true)) release.set_value();
    }

    static Value Count(int64_t count) { return Value::Map{{"count", count}}; }
    static int64_t CountIn(std::string_view name) { return SaveFile(name, Sealed()).Load()["count"].AsInt64(); }

    // A watch on the folder for the files that land in it and go from it.
    static int Watch() {
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // A finished draft arrives under its final name as a move, and the journal's removal is a
        // delete. Creations aren't watched, so drafts don't show in the lists.
        EXPECT_GE(inotify_add_watch(watch, DataFolder::Path().c_str(), IN_MOVED_TO | IN_DELETE), 0);
        return watch;
    }
    // What the watch saw, in order, and its end.
    static std::vector<std::string> Landed(int watch) {
        std::vector<std::string> landed;
        alignas(inotify_event) char events[4096];
        // Reads once, so call it after the writes are done. Events vary in length: "wallet" takes
        // a 16-byte header and a name padded to 16, so the next one starts 32 bytes on. A failed
        // read gives -1 and an empty list.
        for (ssize_t size = read(watch, events, sizeof events), at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            landed.push_back(std::string(event->mask & IN_DELETE ? "removed " : "") + event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        close(watch);
        return landed;
    }

    static SaveFile::Options Sealed() { return {.password = "secret"}; }

    // Declared before the future, which is made from it when the members are initialised.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool isReleased = false;
};

TEST_F(HeldWriter, JobsLandInTheirOrderAndARepeatWaitingLastTakesThePlaceOfTheFirst) {
    const int watch = Watch();
    int heard = 0;
    const auto hear = [&](bool written) { heard += written; };
    SaveFile("wallet", Sealed()).SaveLater(Count(1));
    SaveFile("run", Sealed()).SaveLater(Count(1));
    // Folded into the wallet's first write, it would land before the run's.
    SaveFile("wallet", Sealed()).SaveLater(Count(7));
    SaveGroup group(Sealed());
    group.Add("wallet", Count(2));
    group.Add("run", Count(2));
    std::move(group).SaveLater();
    // The group stands between the first of these and the run's first write; the next two fold into it.
    for (const int count : {3, 4, 5}) SaveFile("run", Sealed()).SaveLater(Count(count), hear);
    // Everything above was queued while the writer stood still, so which jobs fold doesn't depend
    // on timing.
    Release();
    DiskWriter::Drain();
    EXPECT_EQ(heard, 0) << "results come back on the main thread's next frame or Wait";
    DiskWriter::Wait();
    // Three saves became one write, yet each callback is told that its save was written.
    EXPECT_EQ(heard, 3);

    EXPECT_THAT(Landed(watch), testing::ElementsAre("wallet", "run", "wallet", "records.journal", "wallet", "run",
                                                    "removed records.journal", "run"));
    EXPECT_EQ(CountIn("wallet"), 2);
    EXPECT_EQ(CountIn("run"), 5);
}

TEST_F(HeldWriter, AGroupWaitingLastGivesWayToALaterOneThatNamesEachOfItsFiles) {
    const int watch = Watch();
    std::vector<std::string> heard;
    const auto saveGroup = [&](std::initializer_list<std::string_view> names, int64_t count) {
        SaveGroup group(Sealed());
        for (const std::string_view name : names) group.Add(name, Count(count));
        std::move(group).SaveLater([&heard, count](DiskWriter::Outcome outcome) {
            heard.push_back(std::to_string(count) + (outcome == DiskWriter::Outcome::Written ? "" : " not written"));
        });
    };
    // Saves made faster than the disk takes them: the held writer has the first, and the groups wait behind it.
    SaveFile("profile", Sealed()).SaveLater(Count(0));
    // Group 2 names all of group 1's files and takes its place. Group 3 lacks "run" and "bag", so
    // group 2 stays. Group 4 replaces 3, and 5 replaces 4, which leaves two groups to land: 2 and
    // 5.
    saveGroup({"wallet", "run"}, 1);
    saveGroup({"run", "wallet", "bag"}, 2);
    // It names less than the group before it, which must still land whole.
    saveGroup({"wallet"}, 3);
    saveGroup({"wallet", "run"}, 4);
    saveGroup({"wallet", "run"}, 5);
    Release();
    DiskWriter::Wait();
    // A group that gave way is still reported as written, in its turn, since a later one carried
    // its files.
    EXPECT_THAT(heard, testing::ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(Landed(watch),
                testing::ElementsAre("profile", "records.journal", "run", "wallet", "bag", "removed records.journal",
                                     "records.journal", "wallet", "run", "removed records.journal"));
    EXPECT_EQ(CountIn("wallet"), 5);
    EXPECT_EQ(CountIn("run"), 5);
    EXPECT_EQ(CountIn("bag"), 2);
}

TEST_F(HeldWriter, WhatWaitsForTheWritesRunsOnTheMainThreadInItsTurnAndKeepsTheSavesAfterItApart) {
    std::vector<std::string> heard;
    SaveFile("wallet", Sealed()).SaveLater(Count(1), [&](bool) { heard.emplace_back("wallet"); });
    DiskWriter::AfterWrites([&] { heard.emplace_back("after"); });
    // Folded into the first, it would land before what waits for the first alone.
    SaveFile("wallet", Sealed()).SaveLater(Count(2), [&](bool) { heard.emplace_back("wallet again"); });
    Release();
    // The writes are on the disk by now, but callbacks wait for the main thread, so none may have
    // run.
    DiskWriter::Drain();
    EXPECT_THAT(heard, testing::IsEmpty());
    DiskWriter::Wait();
    EXPECT_THAT(heard, testing::ElementsAre("wallet", "after", "wallet again"));
    EXPECT_EQ(CountIn("wallet"), 2);
}

TEST_F(HeldWriter, ASaveReturnsBeforeItsWriteAndAReadOfTheFolderWaitsForIt) {
    const SaveFile file("profile", Sealed());
    file.SaveLater(Count(1));
    EXPECT_TRUE(DiskWriter::IsBusy());
    std::atomic<bool> hasReleased = false;
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Set before Release: the other way round, the main thread could wake and find the flag
        // still false.
        hasReleased = true;
        Release();
    });
    // The file doesn't exist until the held write lands, so an answer that didn't wait would be
    // false.
    EXPECT_TRUE(file.Exists());
    EXPECT_TRUE(hasReleased);
    releaser.join();
    EXPECT_EQ(CountIn("profile"), 1);
}

TEST_F(HeldWriter, AReadWaitsForTheWritesOfItsOwnFileAlone) {
    // Must return although the writer is held, as nothing releases it until the thread below
    // starts.
    SaveFile("other", Sealed()).Save(Count(9));
    SaveGroup group(Sealed());
    group.Add("wallet", Count(2));
    std::move(group).SaveLater();
    SaveFile("profile", Sealed()).SaveLater(Count(1));
    std::atomic<bool> hasReleased = false;
    std::thread releaser([&] {
        // The read of "other" has to end within this time for the check after it to hold.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        hasReleased = true;
        Release();
    });
    EXPECT_EQ(CountIn("other"), 9);
    EXPECT_FALSE(hasReleased) << "the read of a file that no write names waited for them";
    EXPECT_EQ(CountIn("wallet"), 2) << "a file of a group on its way is read once the group has landed";
    EXPECT_TRUE(hasReleased);
    releaser.join();
}

TEST(Preferences, ReachTheDiskByThemselvesAndOnQuit) {
    // This run never quits: three seconds of frames, 180 of them, must be enough for the changes
    // to be saved. The next run plays no frame, so only Quit can save its changes, the deletion
    // among them.
    EarlierRun([] {
        Preferences::SetInt("runs", 3);
        Preferences::SetString("gone", "soon");
        RunSeconds(3);
    });
    EarlierRun([] {
        Preferences::SetFloat("volume", 0.1f);
        Preferences::DeleteKey("gone");
        Loop::Quit();
    });
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A key that holds a number gives the default when it is read as text.
    EXPECT_EQ(Preferences::GetString("runs", "no text"), "no text");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // Only the player's own account may read or write the file.
    EXPECT_EQ(fs::status(DataFolder::Path() / "preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
} // namespace platform
