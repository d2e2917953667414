/*
 * Sends requests to the host page by function name and matches its later answers to whoever waits.
 * Ad requests return nothing here; their outcome comes back through the receiver as events of the
 * format. A profile request leaves a callback under its query text, and the answer finds it by
 * that same text. Initialize has to run before answers can arrive through the receiver.
 */
#include "framework/ads/fbinstant/FBInstantPlugin.h"

#include <map>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/ads/fbinstant/FBInstantObject.h"
#include "framework/core/serialisation/SerializeHelper.h"
#include "platform/ads/InstantHost.h"

namespace zelto {
namespace {

namespace InstantHost = platform::InstantHost;

constexpr const char* ProfileQuery = "/me?fields=id,name,picture.width(128).height(128)";

Ref<fbig::FBInstantObject> receiver;
// By query. Each takes the answer's text, and whether that is an error.
std::map<std::string, Callback<const std::string&, bool>> graphCallbacks;

// Failed requests and text that isn't JSON both end as an empty result, so the caller sees one
// kind of failure; only the log tells them apart.
std::optional<FBIGProfileData> ReadProfile(const std::string& text, bool failed) {
    if (failed) {
        Log::Error("{}", text);
        return std::nullopt;
    }
    Log::Info("{}", text);
    return Value::ParseJson(text) ? SerializeHelper::Deserialize<FBIGProfileData>(text) : std::nullopt;
}

} // namespace

void FBIGPictureData::Describe(Fields& f) {
    f.Optional("height", height);
    f.Optional("width", width);
    f.Optional("is_silhouette", isSilhouette);
    f.Optional("url", url);
}

// The answer nests the picture one level deeper, as picture, data, url, hence a type with a single
// field.
void FBIGPicture::Describe(Fields& f) {
    f.Optional("data", data);
}

void FBIGProfileData::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("name", name);
    f.Optional("picture", picture);
}

void FBInstantFormat::Load(const std::string& adPlacementId) const {
    // For interstitial this calls LoadInterstitialJS.
    InstantHost::Call(fmt::format("Load{}JS", name), adPlacementId);
}

void FBInstantFormat::Show() const {
    InstantHost::Call(fmt::format("Show{}JS", name));
}

void FBInstantPlugin::Initialize() {
    // A second receiver would be a second target for the same messages.
    if (receiver) return;
    const Ref<Node> node = Node::Create("FBInstantObject");
    node->KeepAcrossScenes();
    receiver = node->Add<fbig::FBInstantObject>();
}

void FBInstantPlugin::LoadBanner(const std::string& adPlacementId) {
    InstantHost::Call("LoadBannerJS", adPlacementId);
}

void FBInstantPlugin::HideBanner() {
    InstantHost::Call("HideBannerJS");
}

Task<std::optional<FBIGProfileData>> FBInstantPlugin::GetMyProfile() {
    const CompletionSource<std::optional<FBIGProfileData>> profile;
    // The copy of the source captured here completes the task returned below, after this method
    // has ended.
    const auto complete = [profile](const std::string& text, bool failed) {
        profile.Complete(ReadProfile(text, failed));
    };
    // Stored before the call, so that even an immediate answer finds it.
    graphCallbacks[ProfileQuery] = {App, complete};
    InstantHost::Call("GraphJS", ProfileQuery);
    return profile.GetTask();
}

void FBInstantPlugin::AnswerGraphQuery(const std::string& message, bool failed) {
    const std::vector<std::string> parts = Split(message, '|');
    if (parts.size() < 2) return;
    // The entry leaves the map before its callback runs, so a request is answered once and the
    // callback may ask the same query again. An answer to an unknown query is ignored.
    if (const auto waiting = graphCallbacks.extract(parts[0])) waiting.mapped()(parts[1], failed);
}

} // namespace zelto
