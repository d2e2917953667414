// Every input that a fuzzer has found, or that started one, replayed under the sanitizers, so that a mended fault stays
// mended. A case is a file in cases/READER/.
#include <filesystem>

#include "engine/core/Files.h"
#include "tests/hostile/FuzzTargets.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

class FuzzCases : public testing::TestWithParam<FuzzTargets::Target> {};

TEST_P(FuzzCases, ReadWithoutFault) {
    FuzzTargets::Prepare();
    const fs::path folder = fs::path(CASES_FOLDER) / GetParam().name;
    std::vector<fs::path> cases;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) cases.push_back(entry.path());
    ASSERT_FALSE(cases.empty()) << "no cases in " << folder;
    LogCapture log;
    for (const fs::path& file : cases) {
        try {
            GetParam().read(ReadFile(file).value());
        } catch (const FuzzTargets::Fault& fault) {
            ADD_FAILURE() << file.filename() << ": " << fault.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::ValuesIn(FuzzTargets::All().begin(), FuzzTargets::All().end()),
                         [](const auto& target) {
                             std::string name(target.param.name);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
