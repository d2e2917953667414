// Each file that the game keeps beside the player's records, and each mini-game's own record, damaged in each way that
// a disk or a hand can damage it.
#include "engine/core/Files.h"
#include "engine/loop/Loop.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/services/remotedata/RemoteDataManager.h"
#include "framework/store/commerce/TikTokLocalStore.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/colourchain/level/SaveData.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/watersort/tracking/WaterSortSaveData.h"
#include "platform/backend/LocalBackend.h"
#include "platform/cloud/RemoteValues.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/store/OrderBook.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Serves both as the store's key and as the name of the file that it fills.
constexpr const char* TokenKey = "commerce-token";

// One file and the means to test it. The texts filled and fresh must differ, or a reset file could
// not be told from an intact one. The functions are plain pointers, so the lambdas below can't
// capture anything.
struct Kind {
    const char* file;
    bool isSealed;
    // Writes something that isn't the default, in a run of its own.
    void (*fill)();
    // What the game reads from the file, in a few words: after the fill, and from no file at all.
    std::string (*read)();
    const char* filled;
    const char* fresh;
    // What the log line names, when it isn't the file.
    const char* logged = nullptr;
};

// A read must work in a run that never called its fill, so getting the filled text proves that the
// file was loaded. Entries that call no Save, such as those that add stars, rely on their setter
// or the end of the run to write.
const Kind Kinds[] = {
    {"preferences.json", false, [] { Preferences::SetInt("runs", 3), Preferences::Save(); },
     [] { return std::to_string(Preferences::GetInt("runs", -1)); }, "3", "-1"},
    {"remote-values.json", false,
     [] {
         // The values come from the local backend, so it must serve before the fetch. The read
         // fetches nothing, and in a new run its B has to come from the file.
         LocalBackend::Serve();
         Finish(RemoteValues::FetchAndActivate());
     },
     [] { return RemoteValues::Find("ads_layout_ab").value_or("none"); }, "B", "none"},
    {"local-store.json", false, [] { OrderBook().Add("com.zeltos.tarnowvale.top_up", OrderBook::State::Confirmed); },
     [] { return std::to_string(OrderBook().Entries().size()) + " orders"; }, "1 orders", "0 orders"},
    {TokenKey, true, [] { zelto::tiktok::TikTokLocalStore::Save(TokenKey, "a token"); },
     [] { return zelto::tiktok::TikTokLocalStore::Load(TokenKey); }, "a token", ""},
    {"unsent-writes", true,
     [] {
         zelto::remotedata::RemoteDataManager::KeepUnsentWrites();
         zelto::remotedata::FirestoreUserData::Requests().Add("Currencies.Cash", 100);
     },
     [] {
         zelto::remotedata::RemoteDataManager::KeepUnsentWrites();
         return std::to_string(zelto::remotedata::FirestoreUserData::Requests().All().size()) + " writes";
     },
     "1 writes", "0 writes"},
    // The mini-games' records, each in a sealed file named after its class in base 64.
    {"VFFTYXZlRGF0YQ==", true,
     [] {
         tevrinquass::TQSaveData::Ins()->CurrentStreak = 3;
         tevrinquass::TQSaveData::Ins()->Save();
     },
     [] { return std::to_string(tevrinquass::TQSaveData::Ins()->CurrentStreak); }, "3", "0", "TQSaveData"},
    {"SFpTYXZlRGF0YQ==", true, [] { HZ::HZSaveData::Ins()->SetLevelValue(7); },
     [] { return std::to_string(HZ::HZSaveData::Ins()->Level()); }, "7", "-1", "HZSaveData"},
    {"TWF0Y2gzU2F2ZURhdGE=", true, [] { Match3::Match3SaveData::Ins()->AddStar(4, 100); },
     [] { return std::to_string(Match3::Match3SaveData::Ins()->star); }, "4", "0", "Match3SaveData"},
    {"TWF0Y2hTYXZlRGF0YQ==", true, [] { Ziriz2::MatchSaveData::Ins()->AddStar(2, 100); },
     [] { return std::to_string(Ziriz2::MatchSaveData::Ins()->star); }, "2", "0", "MatchSaveData"},
    {"Wk1SX1VzZXJTYXZlRGF0YQ==", true,
     [] {
         ZMR::ZMR_UserSaveData::Ins()->Level = 9;
         ZMR::ZMR_UserSaveData::Ins()->Save();
     },
     [] { return std::to_string(ZMR::ZMR_UserSaveData::Ins()->Level); }, "9", "1", "ZMR_UserSaveData"},
    {"V2F0ZXJTb3J0U2F2ZURhdGE=", true,
     [] {
         CoreKavo::SaveData::WaterSortSaveData::Ins()->SetLevelAttempt(14, 2);
         CoreKavo::SaveData::WaterSortSaveData::Ins()->Save();
     },
     [] { return std::to_string(CoreKavo::SaveData::WaterSortSaveData::Ins()->GetLevelAttemptNum(14)); }, "2", "0",
     "WaterSortSaveData"},
};

enum class Breaks { Both, PlainOnly, SealedOnly };

struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes);
    // A sealed file notices every change; some leave a plain one readable, and a seal stands in the way of others.
    Breaks breaks = Breaks::Both;
};

// The level test below takes entries 4 and 6 by index, so a new damage belongs at the end. The
// garbage passes its length of 16, since its zero bytes would otherwise end the string after 8.
const Damage Damages[] = {
    {"emptied", [](std::string) { return std::string(); }},
    {"cut to its first bytes", [](std::string bytes) { return bytes.substr(0, 3); }},
    {"cut in half", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"one byte short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
    {"its middle byte's high bit flipped",
     [](std::string bytes) {
         // Flipping the top bit turns an ASCII character into a byte of 128 or more, such as 0x7B
         // into 0xFB, which on its own among ASCII is not valid UTF-8. The input must not be
         // empty, as there is no middle byte to change then.
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x80);
         return bytes;
     }},
    {"its last bit flipped",
     [](std::string bytes) {
         bytes.back() ^= 1;
         return bytes;
     },
     Breaks::SealedOnly},
    {"garbage", [](std::string) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }},
    {"a list in place of an object", [](std::string) { return std::string("[1, 2, 3]"); }, Breaks::PlainOnly},
    {"a bare number", [](std::string) { return std::string("12"); }, Breaks::PlainOnly},
    {"null", [](std::string) { return std::string("null"); }, Breaks::PlainOnly},
};

bool Applies(const Damage& damage, const Kind& kind) {
    // Both applies everywhere. Otherwise the two sides must agree: SealedOnly on a sealed file
    // gives true == true, PlainOnly on a plain one false == false, and a mixed pair gives false.
    return damage.breaks == Breaks::Both || (damage.breaks == Breaks::SealedOnly) == kind.isSealed;
}

TEST(DamagedFiles, EachIsSetAsideWithAWarningAndReadsAsNewWhileTheOthersStand) {
    const fs::path root = TestFolder();
    for (const Kind& kind : Kinds) {
        for (const Damage& damage : Damages) {
            if (!Applies(damage, kind)) continue;
            SCOPED_TRACE(fmt::format("{}, {}", kind.file, damage.name));
            // A folder for each pair of file and damage keeps the pairs apart, so the copy set
            // aside is always numbered 1.
            DataFolder::Use(root / fmt::format("{} {}", kind.file, damage.name));
            EarlierRun([] {
                // All kinds are filled, not just the one to be damaged, so the second run can show
                // that its neighbours kept their values.
                for (const Kind& each : Kinds) each.fill();
                Loop::Quit();
            });
            const fs::path file = DataFolder::Path() / kind.file;
            const std::string bytes = damage.apply(ReadFile(file).value());
            ReplaceFile(file, bytes);

            // A second run starts without the first one's objects in memory, so what it reads must
            // come from disk.
            EarlierRun([&] {
                // Opened before the reads, since a file may be loaded, and its warning logged, on
                // first use.
                LogCapture log;
                for (const Kind& each : Kinds) {
                    // Compares addresses, so the damaged entry alone is expected fresh: for
                    // preferences.json that is -1, while the others still give their filled text.
                    EXPECT_EQ(each.read(), &each == &kind ? each.fresh : each.filled) << each.file;
                }
                EXPECT_TRUE(log.Has(kind.logged ? kind.logged : kind.file)) << testing::PrintToString(log.lines);
                // The copy must equal the bytes written over the file above, so nothing was
                // repaired or sealed again on the way.
                EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), bytes) << "the damaged bytes were not kept";
                Loop::Quit();
            });
        }
    }
}

// The block puzzle reads each level from a text of its own.
TEST(DamagedFiles, ADamagedLevelTextIsNoLevelAndSaysSo) {
    const std::string sound = ReadFile(fs::path(CASES_FOLDER) / "game-levels" / "blocks-level.json").value();
    const std::pair<const char*, std::string> damages[] = {
        {"emptied", ""},
        {"cut in half", sound.substr(0, sound.size() / 2)},
        {"its middle byte's high bit flipped", Damages[4].apply(sound)},
        {"garbage", Damages[6].apply(sound)},
        {"a list in place of an object", "[1, 2, 3]"},
        {"a bare number", "12"},
        {"null", "null"},
        {"fields of the wrong kinds", R"({"level": "first", "tiles": "many"})"},
    };
    for (const auto& [name, text] : damages) {
        SCOPED_TRACE(name);
        tevrinquass::LevelJsonSystem::SetTextSource([&](const std::string&) { return text; });
        LogCapture log;
        EXPECT_EQ(tevrinquass::LevelJsonSystem::LoadLevelJson(4, "Levels", "Level_", 0), nullptr);
        EXPECT_TRUE(log.Has("Level_4.json can't be read")) << testing::PrintToString(log.lines);
    }
    // The same call with the intact text gives a level, which shows that the nulls above came from
    // the damage and not from the arguments.
    tevrinquass::LevelJsonSystem::SetTextSource([&](const std::string&) { return sound; });
    EXPECT_NE(tevrinquass::LevelJsonSystem::LoadLevelJson(4, "Levels", "Level_", 0), nullptr);
}

} // namespace

namespace {

TEST(DamagedFiles, AnOrderBookOfTheWrongShapeIsSetAside) {
    // This is valid JSON, so parsing succeeds and the trouble shows when the fields are read: the
    // count is a word where a number belongs.
    const std::string bytes = R"({"orderCount": "many", "orders": [{"state": "Paid"}]})";
    ReplaceFile(DataFolder::Path() / "local-store.json", bytes);
    LogCapture log;
    // A new OrderBook reads the file. This first one meets the bad shape, sets the file aside and
    // starts empty.
    EXPECT_TRUE(OrderBook().Entries().empty());
    EXPECT_TRUE(log.Has("local-store.json"));
    EXPECT_EQ(ReadFile(DataFolder::Path() / "local-store.json.unreadable-1"), bytes);
    // Numbering starts again at 1, so nothing of the rejected orderCount is carried over.
    EXPECT_EQ(OrderBook().Add("top_up", OrderBook::State::Confirmed).transactionId, "1");
}

} // namespace
