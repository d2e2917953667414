// The tracking posts. It hands out user ids; the events themselves are in the analytics file, so it only checks them.
#include "platform/backend/Routes.h"

namespace platform::backend {
namespace {

HttpResponse TakeEvent(const Call& call) {
    RequireText(call.Form(), "gameId");
    return JsonAnswer(Value::Map{{"message", "OK"}});
}

HttpResponse OpenApp(const Call& call) {
    const Value form = call.Form();
    std::string user = RequireText(form, "userID");
    if (user == "0") {
        call.database.Execute("INSERT INTO tracking_users (game) VALUES (?)", {RequireText(form, "gameId")});
        user = "u" + call.database.First("SELECT last_insert_rowid() AS id")["id"].ToString();
    }
    return JsonAnswer(Value::Map{{"message", "OK"}, {"userID", user}});
}

const Routes routes({"CREATE TABLE IF NOT EXISTS tracking_users (id INTEGER PRIMARY KEY, game TEXT)"},
                    {{HttpMethod::Post, "/tracking/openApp", OpenApp}, {HttpMethod::Post, "/tracking/{}", TakeEvent}});

} // namespace
} // namespace platform::backend
