// The bridge to the page that hosts a web build. Without a host, requests are never answered.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"

inline namespace engine {
class Fields;
}

namespace zelto {

struct FBIGPictureData {
    void Describe(Fields& f);

    int height = 0;
    int width = 0;
    bool isSilhouette = false;
    std::string url;
};

struct FBIGPicture {
    void Describe(Fields& f);

    FBIGPictureData data;
};

struct FBIGProfileData {
    void Describe(Fields& f);

    std::string id;
    std::string name;
    FBIGPicture picture;
};

// One of the host's full-screen ad formats.
struct FBInstantFormat {
    void Load(const std::string& adPlacementId) const;
    void Show() const;

    // What the host's functions and its messages call the format.
    const char* name;
    const char* messageName;
    Event<> onReady, onLoadFailed, onShowSucceeded, onShowFailed;
};

namespace FBInstantPlugin {

inline FBInstantFormat interstitial{"Interstitial", "InterstitialAd"};
inline FBInstantFormat rewardedAd{"RewardedAd", "RewardedAd"};
inline FBInstantFormat rewardInter{"RewardInter", "RewardInter"};

// Makes the node that the host's messages go to, once.
void Initialize();

// Loads it and shows it.
void LoadBanner(const std::string& adPlacementId);
void HideBanner();

// Empty on failure. A second request replaces a waiting one, which then never ends.
Task<std::optional<FBIGProfileData>> GetMyProfile();
// Takes the host's "QUERY|TEXT", where the text is the result or the error.
void AnswerGraphQuery(const std::string& message, bool failed);

} // namespace FBInstantPlugin
} // namespace zelto
