#include <cstring>

#include "engine/content/Pack.h"
#include "tests/support/Harness.h"

namespace {

TEST(Pack, GivesBackWhatItPackedAndRefusesDamagedBytes) {
    const Value value = Yaml(R"(
        name: Tile
        sizes: [1, 2.5, true, ~]
        nested:
          lists: [[], {}, [[7]]]
          text: a text too long to stand in the string's own small buffer)");
    const std::string packed = Pack::Encode(value);
    const Value back = Pack::Decode(packed, 3);
    EXPECT_EQ(back, value);
    EXPECT_EQ(back["nested"]["lists"].origin.line, value["nested"]["lists"].origin.line);
    EXPECT_EQ(back["sizes"][1].origin.file, 3);

    for (size_t cut = 0; cut < packed.size(); ++cut) {
        EXPECT_THROW(Pack::Decode(packed.substr(0, cut), 0), std::runtime_error) << cut;
    }
    // A list or a map that claims more entries than its bytes could hold: the count follows the kind and the line.
    for (const Value& root : {Yaml("[1, 2]"), Yaml("{a: 1}")}) {
        std::string damaged = Pack::Encode(root);
        const uint32_t count = 0xFFFFFFFF;
        std::memcpy(damaged.data() + 3, &count, sizeof count);
        EXPECT_THROW(Pack::Decode(damaged, 0), std::runtime_error) << root.ToJson();
    }
}

} // namespace
