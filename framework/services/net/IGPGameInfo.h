// The game service's list of games to promote, as "/igp/game-selections" gives it. Nothing in it can be trusted.
#pragma once

#include <string>
#include <vector>

inline namespace engine {
class Fields;
}

namespace zelto {

struct IGPGameInfo {
    void Describe(Fields& f);

    std::string id;
    std::string name;
    std::string excludes;
    bool show = false;
    std::string identifier;
    std::string iosAppId;
    std::string iconUrl;
    std::string imageUrl;
    float iosRankPoint = 0;
    float androidRankPoint = 0;
    std::string policyLink;
};

struct IGPGameInfos {
    void Describe(Fields& f);

    int result = 0;
    std::vector<IGPGameInfo> data;
};

} // namespace zelto
