// A promoted game, as the game service describes it. Nothing in it can be trusted.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace zelto {

// Each key is optional, so one that the service leaves out keeps the default given here: an empty
// text, false or 0. Code that uses a game has to expect that, as OpenStore does when it tests for
// an empty identifier.
struct IGPGameInfo {
    void Describe(Fields& f) {
        f.Optional("Id", id);
        f.Optional("Name", name);
        f.Optional("Excludes", excludes);
        f.Optional("Show", show);
        f.Optional("Identifier", identifier);
        f.Optional("IosAppId", iosAppId);
        f.Optional("IconUrl", iconUrl);
        f.Optional("ImageUrl", imageUrl);
        f.Optional("IosRankPoint", iosRankPoint);
        f.Optional("AndroidRankPoint", androidRankPoint);
        f.Optional("PolicyLink", policyLink);
    }

    std::string id;
    std::string name;
    std::string excludes;
    bool show = false;
    std::string identifier; // the store's package id
    std::string iosAppId;
    std::string iconUrl;
    std::string imageUrl;
    float iosRankPoint = 0;
    float androidRankPoint = 0;
    std::string policyLink;
};

// The whole answer, with the games under data. Without that key the list stays empty.
struct IGPGameInfos {
    void Describe(Fields& f) {
        f.Optional("result", result);
        f.Optional("data", data);
    }

    int result = 0;
    std::vector<IGPGameInfo> data;
};

} // namespace zelto
