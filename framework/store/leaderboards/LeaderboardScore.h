// One row of a leaderboard.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace zelto {

struct LeaderboardScore {
    std::string ToString() const;

    // Parsed once, so a row is read as one type. Null when the metadata is no JSON object or doesn't read as a T: such
    // a row has no record, which the game tells from one whose fields are at their defaults.
    template <class T>
    const T* GetMetaObject() {
        if (!metaObject.has_value()) metaObject = ParseMeta<T>(metadata);
        const std::optional<T>& parsed = std::any_cast<const std::optional<T>&>(metaObject);
        return parsed ? &*parsed : nullptr;
    }

    std::string userId;
    std::string userName;
    double value = 0;
    int rank = 0;
    // Whatever the player's game attached to the row.
    std::string metadata;
    std::any metaObject;

private:
    template <class T>
    static std::optional<T> ParseMeta(const std::string& text) {
        const std::optional<Value> parsed = Value::ParseJson(text);
        if (!parsed || !parsed->IsMap()) return std::nullopt;
        try {
            return FromValue<T>(*parsed);
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    }
};

// Rows are shared between the caches and the views, so that a new name reaches both.
using ScoreRow = std::shared_ptr<LeaderboardScore>;
using ScoreList = std::vector<ScoreRow>;

ScoreRow CopyAtRank(const LeaderboardScore& score, int rank);

} // namespace zelto
