/*
 * Checks that Resources::LoadText finds raw texts by full id or by its last folders, and that
 * reading them does not make memory grow. Documents are added under a path whose extension decides
 * their kind, and lookups leave the extension out. An end shared by two documents gives nothing
 * and logs both candidates.
 */
#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/content/Resources.h"
#include "tests/support/Harness.h"

TEST(TextResources, AreFoundByIdOrByTheEndOfItAndKeepTheirBytes) {
    const std::string level = R"({"level":1,"target":{"TargetType":0,"score":300},"tiles":[]})";
    // The length is given because the bytes contain a zero, where a plain C string would stop. The
    // 0xff is not valid UTF-8, so any conversion on the way would show.
    const std::string bytes("\x01\0\xff{", 4);
    Content::Add("test/blocks/Levels/Level_1.json", Value(level));
    Content::Add("test/screws/Levels/Level_1.bytes", Value(bytes));
    Content::Add("test/text/unsayable_words.txt", Value("Bad, Word\r\nworse\n"));
    Content::Add("test/blocks/Levels/Level_2.yaml", Yaml("{level: 2}")); // a template, and no text

    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"test/blocks/Levels/Level_1", level},
        {"blocks/Levels/Level_1", level},
        {"screws/Levels/Level_1", bytes},
        {"unsayable_words", "Bad, Word\r\nworse\n"},
        {"text/unsayable_words", "Bad, Word\r\nworse\n"},
        {"Levels/Level_2", std::nullopt},
        {"blocks/Levels/Level_3", std::nullopt},
        {"els/Level_1", std::nullopt}, // ends must begin at a folder
        {"test/blocks/Levels/Level_1.json", std::nullopt},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(Resources::LoadText(path), text) << path;

    const LogCapture log;
    // Both the blocks and the screws level end in this path, so neither is chosen.
    EXPECT_EQ(Resources::LoadText("Levels/Level_1"), std::nullopt);
    EXPECT_TRUE(
        log.Has("could be content/test/blocks/Levels/Level_1.json or content/test/screws/Levels/Level_1.bytes"));
    EXPECT_EQ(Content::Find("test/text/unsayable_words", "text")->name, "unsayable_words");
}

TEST(TextResources, AReadTextLeavesNoCopyOfItselfBehind) {
    constexpr std::size_t Size = 1 << 20;
    constexpr int Texts = 8;
    // Each text is filled with a letter of its own, so its last byte tells which one came back.
    for (int text = 0; text < Texts; ++text)
        Content::Add(fmt::format("test/long/Text_{}.txt", text),
                     Value(std::string(Size, static_cast<char>('a' + text))));
    // Measured after the texts were added, so the content's own eight copies are already counted.
    const std::size_t before = HeapBytes();
    for (int text = 0; text < Texts; ++text) {
        const std::optional<std::string> read = Resources::LoadText(fmt::format("long/Text_{}", text));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size(), Size);
        EXPECT_EQ(read->back(), 'a' + text);
    }
    // The bound is the size of one text, so keeping even a single copy out of eight would fail.
    EXPECT_LT(HeapBytes(), before + Size) << "every text read stays in memory";
}
