// The connectivity probes, the game service and the remote values.
#include "engine/content/Content.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "platform/backend/Routes.h"
#include "platform/storage/Settings.h"

namespace platform::backend {
namespace {

// Answers five GET requests from what is already at hand, with no use of the call's database. The
// country comes from a setting, the game list and the remote values are merged from content
// documents of one kind, and the pictures come from sprites. The table at the end ties the
// handlers to their paths.
HttpResponse Probe(const Call&) {
    return HttpResponse::Answer(Status::NoContent);
}

HttpResponse Country(const Call&) {
    return JsonAnswer(Value::Map{{"range", Value::List{0, 0}}, {"country", Settings::Text("backend.country", "US")}});
}

// The entries of every "NAME.promoted.yaml".
HttpResponse PromotedGames(const Call&) {
    Value::List games;
    for (const Document* file : Content::OfKind("promoted")) {
        // Items are appended file after file, so the list follows the order in which the documents
        // are given, and a game named in two files appears twice.
        std::ranges::copy(file->Root().Items(), std::back_inserter(games));
    }
    return JsonAnswer(Value::Map{{"result", 0}, {"data", games}});
}

HttpResponse PromotionPicture(const Call& call) {
    // The first argument is what stood for "{}" in the path. The sprite is encoded as a PNG anew
    // for each request.
    const Sprite picture = Sprite::Find("platform/backend/promoted/" + call.arguments[0]);
    if (!picture) throw Refusal("There is no such picture", Status::NotFound);
    return HttpResponse::Answer(Status::Ok, picture.ToBitmap().EncodePng());
}

// The members of every "NAME.remote.yaml", each as a text.
HttpResponse RemoteValues(const Call&) {
    Value::Map entries;
    for (const Document* file : Content::OfKind("remote")) {
        // Keys share one map, so when two files name the same key the later file's value wins.
        for (const auto& [key, value] : file->Root().Members()) entries[key] = value.ToString();
    }
    return JsonAnswer(Value::Map{{"entries", entries}});
}

const Routes routes({}, {
                            {HttpMethod::Get, "/probe/{}", Probe},
                            {HttpMethod::Get, "/get/geo", Country},
                            {HttpMethod::Get, "/igp/game-selections", PromotedGames},
                            {HttpMethod::Get, "/igp/pictures/{}", PromotionPicture},
                            {HttpMethod::Get, "/config", RemoteValues},
                        });

} // namespace
} // namespace platform::backend
