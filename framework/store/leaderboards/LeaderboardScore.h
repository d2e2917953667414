// One row of a leaderboard.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace zelto {

struct LeaderboardScore {
    std::string ToString() const;

    // Parsed once, so a row is read as one type. Metadata that isn't JSON gives a T with its defaults.
    template <class T>
    const T& GetMetaObject() {
        if (!metaObject.has_value()) {
            const std::optional<Value> parsed = Value::ParseJson(metadata);
            metaObject = parsed && parsed->IsMap() ? FromValue<T>(*parsed) : T{};
        }
        return std::any_cast<const T&>(metaObject);
    }

    std::string userId;
    std::string userName;
    double value = 0;
    int rank = 0;
    // Whatever the player's game attached to the row.
    std::string metadata;
    std::any metaObject;
};

// Rows are shared between the caches and the views, so that a new name reaches both.
using ScoreRow = std::shared_ptr<LeaderboardScore>;
using ScoreList = std::vector<ScoreRow>;

ScoreRow CopyAtRank(const LeaderboardScore& score, int rank);

} // namespace zelto
