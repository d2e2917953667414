#include "engine/content/Codec.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/ContentCheck.h"

inline namespace engine {

void Reader::Problem(const Value& where, std::string_view what) const {
    if (!IsContent()) throw std::runtime_error(std::string(what));
    Problems(where).Add(what);
}

bool Reader::Expect(bool holds, const Value& where, std::string_view wanted) const {
    // Null leaves a field as it is. Data may hold secrets, so only content is quoted.
    if (holds || where.IsNull()) return holds;
    Problem(where, IsContent() ? fmt::format("expected {}, found {:.60}", wanted, where.ToJson())
                               : fmt::format("expected {}", wanted));
    return false;
}

} // namespace engine
