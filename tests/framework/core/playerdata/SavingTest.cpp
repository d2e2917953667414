/*
 * Checks that the player's records reach the disk and come back after kills, damaged files, a
 * blocked folder, pauses and quits. Many tests share one shape: EarlierRun plays a session that
 * ends in its own way, then the test body or a further run loads the records afresh and compares.
 * A record is loaded at its first use, so files are damaged or swapped before that. Writes pass
 * through the queue of DiskWriter, whose beforeJob hook lets a test slow, hold or count them. That
 * hook is shared state and is cleared by the tests that set it in their own process.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/Files.h"
#include "engine/loop/Loop.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/UserSocialData.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveGroup.h"
#include "platform/storage/Settings.h"
#include "tests/framework/core/playerdata/PlayerWorld.h"

namespace zelto {
namespace {

using Saving = PlayerWorld;

// The run ends without a pause or a quit, as a killed game does, so only the timed save can have
// written the cash.
TEST_F(Saving, AKilledGameKeepsWhatTheLastIntervalSaved) {
    EarlierRun([] {
        UserCurrency::Get(Cash)->AddValue(100);
        RunFrames(2);
        UserCurrency::Get(Cash)->AddValue(20);
        // 21 seconds are enough for a timed save, which puts down 100 + 20. The 5 seconds after
        // the last 3 do not reach the next one, so 120 is what loads.
        RunSeconds(21);
        UserCurrency::Get(Cash)->AddValue(3);
        RunSeconds(5);
    });
    EXPECT_EQ(UserCurrency::Get("Cash")->Value(), 120);
}

TEST_F(Saving, RecordsSavedTogetherLoadTogetherAfterAKill) {
    // Asks for two separate saves, the currency's through the second argument of AddValue. Inside
    // a Together scope both are held back and go out as one group.
    const auto payAndCount = [](int cash, int level) {
        UserCurrency::Get(Cash)->AddValue(cash, true);
        UserData::SetStat(Level, level);
        UserData::Ins()->Save();
    };
    // Killed inside the group's writes, once its journal and first file are down.
    EarlierRun([&] {
        platform::SaveGroup::onStep = [](int step) {
            if (step == 2) _exit(0);
        };
        // The group is written when this object goes out of scope, and that is where the hook
        // strikes. With the journal down, the next load can still finish the file that was not
        // reached.
        const LocalData::Together together;
        payAndCount(100, 3);
    });
    // Killed before the group was written: the saves inside wait for it.
    EarlierRun([&] {
        const LocalData::Together together;
        payAndCount(5, 4);
        // _exit runs no destructors, so the group is never written and neither the 5 cash nor
        // level 4 may appear later.
        _exit(0);
    });
    // The call form, which a single save after it leaves whole.
    EarlierRun([&] {
        UserCurrency::Get(Cash)->AddValue(20);
        UserData::SetStat(Level, 7);
        EXPECT_TRUE(LocalData::SaveTogether({UserCurrency::Ins(), UserData::Ins()}));
        EXPECT_FALSE(UserCurrency::Ins()->dirty || UserData::Ins()->dirty);
        UserData::SetMusicOn(false);
        UserData::Ins()->Save();
    });
    // 100 from the group completed out of its journal and 20 from the third run. 125 would mean
    // that half of the second run had got through.
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 120);
    EXPECT_EQ(UserData::Stat(Level), 7);
    EXPECT_FALSE(UserData::MusicOn());
    // A journal left behind could be completed again at a later start, over newer saves.
    EXPECT_FALSE(std::filesystem::exists(platform::DataFolder::Path() / platform::SaveGroup::JournalName));
}

TEST_F(Saving, PauseWritesTheDirtyAndQuitWritesAll) {
    EarlierRun([] {
        UserData::SetStat("Luck", 0.1f);
        UserData::SetMusicOn(false);
        UserData::CreateOfflineUserIdIfNotExists();
        UserSocialData::Ins()->AddClaimedInviteRewards(5);
        Loop::SetPaused(true);
    });
    EarlierRun([] {
        // Assigned directly rather than through a setter, so that the 9 depends on the quit saving
        // records whether or not they are marked as changed.
        UserData::Ins()->lifeTime = 9;
        // With saveLocally off even the quit skips this record, so the cash is 0 at the next load.
        UserCurrency::Ins()->saveLocally = false;
        UserCurrency::Get(Cash)->AddValue(1);
        Loop::Quit();
    });
    EXPECT_EQ(UserData::Stat(Luck), 0.1f);
    EXPECT_FALSE(UserData::MusicOn());
    EXPECT_TRUE(UserData::SfxOn());
    EXPECT_EQ(UserData::UserId().size(), 36u);
    EXPECT_EQ(UserData::ProfileId().size(), 6u);
    EXPECT_FALSE(UserSocialData::Ins()->CanClaimInviteReward(5));
    EXPECT_EQ(UserData::Ins()->lifeTime, 9);
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 0);
}

TEST_F(Saving, ADamagedProfileIsSetAsideAndTheCashSurvives) {
    EarlierRun([] {
        UserData::SetStat(Level, 3);
        UserCurrency::Get(Cash)->AddValue(100);
        Loop::Quit();
    });
    const std::filesystem::path file = platform::DataFolder::Path() / "VXNlckRhdGE=";
    std::string bytes = ReadFile(file).value();
    // Flipping one bit keeps the length, so the damage shows only when the content is checked.
    bytes[bytes.size() / 2] ^= 1;
    ReplaceFile(file, bytes);

    LogCapture log;
    // This first use loads the record, which fails, is logged and starts afresh at level 0. The
    // damaged file is kept under another name, byte for byte.
    EXPECT_EQ(UserData::Stat(Level), 0);
    EXPECT_TRUE(log.Has("LocalData failed to UserData data with Exeception: "));
    EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), bytes);
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 100);
}

// Covers bytes that cannot be unsealed as well as content that unseals but does not fit the
// record. Either way the profile starts afresh and the other records are untouched.
TEST_F(Saving, EachDamageToARecordLosesThatRecordAlone) {
    // Seals with the game's own password, so that the fault lies in the JSON and not in the seal.
    const auto seal = [](std::string_view json) { return platform::Crypto::Seal(json, LocalData::Password()); };
    // Each function turns the good file's bytes into the damaged ones. The comma expressions
    // change the string first and then return it.
    const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
        {"emptied", [](std::string) { return std::string(); }},
        {"cut after its mark", [](std::string bytes) { return bytes.substr(0, 4); }},
        {"cut in half", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"one byte short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"a bit flipped in its nonce", [](std::string bytes) { return bytes[5] ^= 4, bytes; }},
        {"a bit flipped in its tag", [](std::string bytes) { return bytes.back() ^= 1, bytes; }},
        {"garbage", [](std::string bytes) { return std::string(bytes.size(), '\xa5'); }},
        {"plain JSON", [](std::string) { return std::string(R"({"stats": {}})"); }},
        {"a sealed list", [&](std::string) { return seal("[1, 2]"); }},
        {"sealed fields of the wrong kinds", [&](std::string) { return seal(R"({"loginDay": "first", "stats": 4})"); }},
    };
    const std::filesystem::path root = TestFolder();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each case gets a folder of its own, named after it. In a shared one the files set aside
        // by earlier cases would still be there, and the expected name ending in -1 would already
        // be taken.
        platform::DataFolder::Use(root / name);
        EarlierRun([] {
            UserData::SetStat(Level, 3);
            UserCurrency::Get(Cash)->AddValue(100);
            UserInventory::Find(Hammer)->AddAmount(1);
            Loop::Quit();
        });
        const std::filesystem::path file = platform::DataFolder::Path() / "VXNlckRhdGE=";
        const std::string bytes = damage(ReadFile(file).value());
        ReplaceFile(file, bytes);

        EarlierRun([&] {
            LogCapture log;
            EXPECT_EQ(UserData::Stat(Level), 0);
            EXPECT_TRUE(log.Has("LocalData failed to UserData data"));
            EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 100);
            EXPECT_EQ(UserInventory::Find(Hammer)->Amount(), 9);
            EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), bytes);
            // The fresh record must also be able to take the damaged file's place, which the next
            // run checks.
            UserData::SetStat(Level, 4);
            Loop::Quit();
        });
        EarlierRun([] { EXPECT_EQ(UserData::Stat(Level), 4) << "the fresh record was not saved"; });
    }
}

TEST_F(Saving, AnEmptyPasswordSettingKeepsTheSealedRecords) {
    EarlierRun([] {
        UserCurrency::Get(Cash)->AddValue(100);
        Loop::Quit();
    });
    // The record was sealed in the earlier run, before this override. It has to open all the same,
    // with a warning logged and no file set aside.
    platform::Settings::Override("saves.password", "");
    LogCapture log;
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 100);
    EXPECT_TRUE(log.Has("\"saves.password\" is empty"));
    EXPECT_FALSE(std::filesystem::exists(platform::DataFolder::Path() / "VXNlckN1cnJlbmN5.unreadable-1"));
}

TEST_F(Saving, AFolderThatCannotBeWrittenIsLoggedAndTriedAgain) {
    // A plain file stands where a parent folder is needed, so the data folder cannot be created
    // and writes into it fail.
    ReplaceFile(TestFolder() / "blocked", "a file where a folder should be");
    platform::DataFolder::Use(TestFolder() / "blocked/data");
    LogCapture log;
    platform::DataFolder::Lock();
    UserData::SetStat(Level, 3);
    // The second argument asks for a save right away, and that save fails; the level is merely
    // marked as changed. A failed write has to leave its record dirty, or the timed save would
    // pass it by.
    UserCurrency::Get(Cash)->AddValue(100, true);
    // Once the outcomes are in.
    platform::DiskWriter::Wait();
    EXPECT_TRUE(log.Has("failed to save UserCurrency"));
    EXPECT_TRUE(UserData::Ins()->dirty && UserCurrency::Ins()->dirty);

    std::filesystem::remove(TestFolder() / "blocked");
    // With the obstacle gone, 21 seconds reach the next timed save, which tries both records
    // again.
    RunSeconds(21);
    platform::DiskWriter::Wait();
    EXPECT_FALSE(UserData::Ins()->dirty || UserCurrency::Ins()->dirty);
}

TEST_F(Saving, ALoneSaveWhileAGroupIsOnItsWayOutlivesTheGroupsJournal) {
    const std::filesystem::path profile = platform::DataFolder::Path() / "VXNlckRhdGE=";
    EarlierRun([&] {
        (void)UserCurrency::Ins(), (void)UserData::Ins();
        // A folder where the profile should be: the group's journal stays down.
        platform::DiskWriter::Wait();
        std::filesystem::remove(profile);
        // The folder has something in it, so the profile's file cannot take its place and the
        // group stays half done.
        std::filesystem::create_directories(profile / "in the way");
        UserCurrency::Get(Cash)->AddValue(100);
        UserData::SetStat(Level, 3);
        LocalData::SaveTogether({UserCurrency::Ins(), UserData::Ins()});
        // Before the group's outcome has come back.
        UserCurrency::Get(Cash)->AddValue(20);
        // This save holds 120 while the journal still holds 100, so completing the journal as it
        // stands would lose the 20.
        UserCurrency::Ins()->Save();
    });
    std::filesystem::remove_all(profile);
    // The restart completes the journal, which must not bring back the cash before the lone save.
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 120);
    // The profile's file never got written, so level 3 can only come from the journal.
    EXPECT_EQ(UserData::Stat(Level), 3);
}

TEST_F(Saving, ARecordFirstLoadedWhileAGroupIsOnItsWayDoesNotWaitForIt) {
    (void)UserCurrency::Ins(), (void)UserData::Ins();
    platform::DiskWriter::Wait();
    std::promise<void> release;
    // Holds the writer before the group's write until the promise is kept. A shared_future stays
    // ready from then on, so later jobs pass straight through.
    platform::DiskWriter::beforeJob = [released = release.get_future().share()] { released.wait(); };
    LocalData::SaveTogether({UserCurrency::Ins(), UserData::Ins()});
    std::atomic<bool> hasReleased = false;
    std::thread releaser([&] {
        // Keeps the test from hanging if the load does wait. hasReleased is raised before the
        // promise is kept, so a load that had waited for the write would find it true.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        hasReleased = true;
        release.set_value();
    });
    EXPECT_FALSE(UserSocialData::Ins()->dirty);
    EXPECT_FALSE(hasReleased) << "the first load of a record waited for the group's writes";
    // The thread uses locals of this test and has to end before they do.
    releaser.join();
    platform::DiskWriter::Wait();
    platform::DiskWriter::beforeJob = nullptr;
}

TEST_F(Saving, SavesFasterThanTheDiskWaitAsOneWriteAndTheLastOfThemLoads) {
    EarlierRun([] {
        (void)UserCurrency::Ins(), (void)UserData::Ins();
        platform::DiskWriter::Wait();
        std::promise<void> release;
        std::atomic<int> jobs = 0;
        platform::DiskWriter::beforeJob = [released = release.get_future().share(), &jobs] {
            ++jobs;
            released.wait();
        };
        // A group on its way, held, and every save behind it goes with its records, as the levels of a long run do.
        LocalData::SaveTogether({UserCurrency::Ins(), UserData::Ins()});
        // 200 saves arrive while the writer is held. They must not pile up as 200 writes: the
        // newest state, level 200, is the one that counts.
        for (int level = 1; level <= 200; ++level) {
            UserData::SetStat(Level, level);
            UserData::Ins()->Save();
        }
        release.set_value();
        platform::DiskWriter::Wait();
        // The hook refers to jobs, a local of this run, so it is cleared before jobs goes out of
        // scope.
        platform::DiskWriter::beforeJob = nullptr;
        // The held group, and at most one write of all that came after it.
        EXPECT_LE(jobs, 2) << "the saves waited as a queue of writes";
        EXPECT_FALSE(UserData::Ins()->dirty);
    });
    EXPECT_EQ(UserData::Stat(Level), 200);
}

// The process may be ended soon after a pause or a quit, so both return only once the queue is
// empty. The 20 milliseconds added to a write make a missing wait show.
TEST_F(Saving, APauseAndAQuitLeaveNoWriteQueued) {
    // A slow disk, from the first write on.
    platform::DiskWriter::Wait();
    platform::DiskWriter::beforeJob = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        UserData::SetStat(Level, level);
        platform::Preferences::SetInt("level", level);
        // Level 1 goes through the pause and level 2 through the quit.
        level == 1 ? Loop::SetPaused(true) : Loop::Quit();
        EXPECT_FALSE(platform::DiskWriter::IsBusy());
        EXPECT_FALSE(UserData::Ins()->dirty);
    }
    platform::DiskWriter::beforeJob = nullptr;
}

// Values whose definitions are gone are out of reach for the game but stay in the saved records.
TEST_F(Saving, ValuesOutliveAnUpdateThatLacksTheirDefinitions) {
    EarlierRun([] {
        UserData::SetStat(Level, 3);
        UserCurrency::Get(Cash)->AddValue(100);
        UserInventory::Find(Hammer)->AddAmount(1);
        Loop::Quit();
    });
    EarlierRun([] {
        // The catalogues are replaced inside this run only, so the checks after it see the full
        // ones again.
        SetCatalogue("GameDefinitionAsset", "currencies: [{id: 99, name: Other}]");
        SetCatalogue("UserPropertyAsset", "properties: {stats: [{id: 21, name: Renamed}]}");
        // Definition 1 names a class that is not registered: that is logged and the hammer is not
        // made.
        SetCatalogue("ItemAsset", "definitions: [{id: 1, name: NoClass}]\nitems: [{id: 30, definitionId: 1}]");
        LogCapture log;
        EXPECT_FALSE(UserData::HaveStat(Level));
        EXPECT_EQ(UserData::GetStatName(Xp), "Renamed");
        EXPECT_FALSE(UserCurrency::Get(Cash));
        EXPECT_FALSE(UserInventory::Find(Hammer));
        EXPECT_TRUE(log.Has("NoClass"));
        // The quit writes the records again, so values without a definition survive only if they
        // are carried along.
        Loop::Quit();
    });
    EXPECT_EQ(UserData::Stat(Level), 3);
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 100);
    EXPECT_EQ(UserInventory::Find<Gadget>(Hammer)->Amount(), 9);
}

TEST_F(Saving, DeleteAllStartsAfreshExceptWhatIsProtected) {
    UserData::SetStat(Level, 3);
    UserData::Ins()->Save();
    UserCurrency::Get(Cash)->AddValue(100);
    // Keeps the currencies through DeleteAll, while the profile falls back to level 0 and
    // announces its deletion once.
    UserCurrency::Ins()->preventDelete = true;
    int deletions = 0;
    UserData::Ins()->onDelete.Add(App, [&] { ++deletions; });
    LocalData::DeleteAll();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(UserData::Stat(Level), 0);
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 100);
}

} // namespace
} // namespace zelto
