#include "tests/hostile/FuzzTargets.h"

#include <cmath>

#include "app/features/adunlock/CustomRewardAdsSaveData.h"
#include "app/features/collection/CollectionSaveData.h"
#include "app/features/dailyquests/DailyQuestSaveData.h"
#include "app/features/modifiers/GameplayModifierSaveData.h"
#include "app/features/streak/StreakRungList.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/text/layout/RichText.h"
#include "framework/core/playerdata/UserSocialData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/achievements/UserAchievement.h"
#include "framework/progression/adoffers/UserRewards.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/online/UserOnlineReward.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/progression/tracks/UserProgress.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/shop/UserShop.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/level/LevelData.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/level/TrackingData.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/tutorial/TutorialConfig.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/config/JSONConverter.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/tilematch/garden/ButterflyGarden.h"
#include "games/tilematch/popups/ContinueLastLevel.h"
#include "games/tilematch/rules/LevelList.h"
#include "games/tilematch/rules/LevelPick.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/streak/StreakManager.h"
#include "games/watersort/rules/LevelChoice.h"
#include "games/watersort/rules/LevelData.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
#include "games/watersort/tracking/WaterSortSaveData.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Xxtea.h"
#include "tests/hostile/ClientCalls.h"

namespace FuzzTargets {
namespace {

using namespace zelto;

// What a record read from a file must survive: being saved and read again to the same thing. A file that loads once
// and not after its next save would lose the player's progress.
template <class Record>
void ReadRecord(const Value& document) {
    Record loaded;
    try {
        FromValue(document, loaded);
    } catch (const std::exception&) {
        return; // The file is set aside, as LocalData does.
    }
    const Value saved = ToValue(loaded);
    Record reloaded;
    try {
        FromValue(saved, reloaded);
    } catch (const std::exception& error) {
        throw Fault{fmt::format("{} can't read back what it saved: {}", ShortClassName(typeid(Record)), error.what())};
    }
    if (ToValue(reloaded) != saved) {
        throw Fault{fmt::format("{} saved {} and read back {}", ShortClassName(typeid(Record)), saved.ToJson(),
                                ToValue(reloaded).ToJson())};
    }
}

template <class... Records>
void ReadRecords(const Value& document) {
    (ReadRecord<Records>(document), ...);
}

void ReadSave(std::string_view bytes) {
    // Whatever the bytes, the seal refuses them: no key in this process made them.
    if (platform::Crypto::Unseal(bytes, "fuzz")) throw Fault{"bytes that no key sealed were unsealed"};
    (void)platform::Xxtea::DecryptBase64(bytes, "fuzz");

    const std::optional<Value> document = Value::ParseJson(bytes);
    if (!document) return;
    if (Value::ParseJson(document->ToJson()) != document)
        throw Fault{"JSON that doesn't read back: " + document->ToJson()};
    ReadRecords<UserData, UserCurrency, UserInventory, UserSocialData, UserTutorial, UserStore, UserShop, UserRewards,
                UserQuest, UserProgress, UserOnlineReward, UserGatcha, UserArena, UserAchievement, UserSaveData,
                GameplayModifierSaveData, ::Feature::DailyQuest::DailyQuestSaveData, CustomRewardAdsSaveData,
                ::Feature::Collection::CollectionSaveData>(*document);
}

// Every record that a mini-game keeps, read from the same kind of file as the player's: the block puzzle's two, the
// screw puzzle's, the tile matches' progress, runs, garden and unpaid win, the colour chain's progress, counters,
// lessons, boosters and kept prize, and the water sort's progress and run.
void ReadGameSave(std::string_view bytes) {
    const std::optional<Value> document = Value::ParseJson(bytes);
    if (!document) return;
    ReadRecords<tevrinquass::TQSaveData, tevrinquass::BoardSaveData, HZ::HZSaveData, Match3::Match3SaveData,
                Ziriz2::MatchSaveData, Match3::Match3StreakSaveData, Ziriz2::MatchStreakSaveData,
                Ziriz2::Butterfly::ButterflySaveData, Match3::UserBackupSaveData, ZMR::ZMR_UserSaveData,
                ZMR::TrackingData, ZMR::TutorialSaveData, ZMR::BoosterSaveData, ZMR::StreakPayoutData,
                CoreKavo::SaveData::WaterSortSaveData, CoreKavo::WaterSortStreakSaveData>(*document);
}

// The screw puzzle's level list as the content holds it: a level's stages are read when first asked for, given back,
// and read again when next asked for, and must be the same stages each time, and the same once saved and read back.
void ReadScrewLevelList(const Value& document) {
    HZ::LevelGeneralConfig list;
    Reader reader(Reader::Source::Content);
    try {
        Codec<HZ::LevelGeneralConfig>::Read(list, document, reader);
    } catch (const std::exception&) {
        return;
    }
    for (const HZ::LevelConfig& level : list.levels) {
        const Value first = ToValue(level.levels);
        level.levels.Release();
        if (ToValue(level.levels) != first) throw Fault{"screw stages that read otherwise when read again"};
    }
    ReadRecord<HZ::LevelGeneralConfig>(ToValue(list));
}

// A triple run's rung names the levels it may play; a draw is one of them, and never a 0 while others stand.
void DrawCustomLevels(std::string_view bytes) {
    const std::optional<std::vector<int>> numbers = Match3::ParseCustomLevelSequence(bytes);
    RandomStream random(7);
    for (int draw = 0; draw < 4; ++draw) {
        const std::optional<int> drawn = Match3::DrawCustomLevel(bytes, random);
        if (!drawn) continue;
        if (!numbers || std::ranges::find(*numbers, *drawn) == numbers->end())
            throw Fault{fmt::format("drew level {}, which the list doesn't name", *drawn)};
        if (*drawn == 0 && numbers->size() > 1) throw Fault{"drew a 0 among other levels"};
    }
}

// Every mini-game's level reader: the block puzzle's and the screw puzzle's level texts, the screw puzzle's level list,
// the colour chain's and the water sort's level records, the lists of levels that the remote values and the run's
// rungs give the tile matches and the water sort, and the remote lists of a ladder's steps that every mode reads.
void ReadGameLevel(std::string_view bytes) {
    (void)tevrinquass::LevelJsonSystem::Parse(bytes);

    std::string error;
    if (const std::optional<HZ::JSONLevelConfig> stage = HZ::JSONConverter::ParseLevel(bytes, error)) {
        const std::string written = HZ::JSONConverter::ToJson(*stage);
        const std::optional<HZ::JSONLevelConfig> again = HZ::JSONConverter::ParseLevel(written, error);
        if (!again) throw Fault{"a screw stage that can't read back what it wrote: " + error};
        if (HZ::JSONConverter::ToJson(*again) != written) throw Fault{"a screw stage that reads back otherwise"};
    }

    constexpr int RecordCount = 40;
    const std::vector<int> segment = tilematch::ParseLevelSegment(bytes, RecordCount);
    for (const int level : {1, 7, 100}) (void)tilematch::LevelNumberToLoad(level, segment, RecordCount, 10);
    (void)tilematch::ParseLevelTimes(bytes);
    (void)CoreKavo::ParseLevelSequence(bytes);
    DrawCustomLevels(bytes);
    (void)::Feature::Streak::ParseRungList(bytes);

    if (const std::optional<Value> document = Value::ParseJson(bytes)) {
        ReadRecords<tevrinquass::LevelJsonData, ZMR::LevelData, CoreKavo::LevelDetailConfig>(*document);
        ReadScrewLevelList(*document);
    }
}

void CheckRichText(const RichText& text, std::string_view bytes) {
    for (const RichText::Character& character : text.characters) {
        if (character.sprite != RichText::None && static_cast<size_t>(character.sprite) >= text.sprites.size())
            throw Fault{"a picture without its sprite"};
        if (character.link != RichText::None && static_cast<size_t>(character.link) >= text.links.size())
            throw Fault{"a letter in a link that isn't there"};
        if (!std::isfinite(character.scale) || character.scale <= 0) throw Fault{"a letter of no size"};
        if (!(character.alpha >= 0 && character.alpha <= 1)) throw Fault{"an alpha outside 0 to 1"};
    }
    if (text.characters.size() > bytes.size()) throw Fault{"more characters than bytes"};
    (void)text.Plain();
}

// Names that the leaderboard's service sends reach labels like this one, and so does every translated text.
Label& WrappingLabel() {
    static const Ref<Label> label = [] {
        Content::Add("hostile/Label.yaml",
                     *Value::ParseJson(R"({"Label": {"fontSize": 40, "wrap": true, "shrink": true}})"));
        const Ref<Node> node = Instantiate("hostile/Label");
        node->SetSize({300, 120});
        return node->Get<Label>();
    }();
    return *label;
}

void ReadRichText(std::string_view bytes) {
    const RichText rich = ParseRichText(bytes, 36);
    CheckRichText(rich, bytes);
    CheckRichText(ParseLiteralText(bytes), bytes);

    Label& label = WrappingLabel();
    for (const bool literal : {false, true}) {
        label.SetLiteral(literal);
        label.SetText(bytes);
        (void)label.CurrentMesh();
        const int count = static_cast<int>((literal ? ParseLiteralText(bytes) : rich).characters.size());
        for (const int character : {0, count / 2, count}) (void)label.CaretRect(character);
    }
}

// The first byte picks the status, the second the client, and the rest is the body.
void ReadReply(std::string_view bytes) {
    constexpr int Statuses[] = {200, 201, 204, 400, 401, 404, 429, 500};
    if (bytes.size() < 2) return;
    const int status = Statuses[static_cast<unsigned char>(bytes[0]) % std::size(Statuses)];
    const ClientCalls::Call& call =
        ClientCalls::All()[static_cast<unsigned char>(bytes[1]) % ClientCalls::All().size()];
    ClientCalls::Answer(call, platform::HttpResponse::Answer(status, std::string(bytes.substr(2))));
    if (ClientCalls::Play(call) == "unfinished") throw Fault{fmt::format("The {} never ended", call.name)};
}

constexpr Target Targets[] = {
    {"save-reader", ReadSave},    {"rich-text", ReadRichText},    {"replies", ReadReply},
    {"game-saves", ReadGameSave}, {"game-levels", ReadGameLevel},
};

} // namespace

std::span<const Target> All() {
    return Targets;
}

const Target* Find(std::string_view name) {
    const auto found = std::ranges::find(Targets, name, &Target::name);
    return found == std::end(Targets) ? nullptr : found;
}

void Prepare() {
    static bool isPrepared = false;
    if (std::exchange(isPrepared, true)) return;
    Calendar::SetUtcNow(DateTime(2026, 1, 5, 12));
    ClientCalls::Prepare();
}

} // namespace FuzzTargets
