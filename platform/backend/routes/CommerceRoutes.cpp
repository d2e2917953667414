// The commerce service, as a sandbox: any login code is good, and an order is paid by the time it is polled.
#include <algorithm>

#include "platform/backend/Routes.h"
#include "platform/storage/Crypto.h"

namespace platform::backend {
namespace {

// A product on sale. CreateOrder copies `isConsumable` into the order, so Entitlements can filter
// orders without consulting this list.
struct Listing {
    std::string_view productId;
    int beans;
    bool isConsumable;
};

constexpr Listing Listings[] = {{"com.zeltos.tarnowvale.no_ads", 299, false},
                                {"com.zeltos.tarnowvale.16_10m", 99, true},
                                {"com.zeltos.tarnowvale.24_10m", 199, true},
                                {"com.zeltos.tarnowvale.top_up", 99, true},
                                {"com.zeltos.tarnowvale.screw_ladder", 199, true}};

// Login stores this digest and AuthorizedPlayer looks it up, so both must go through here. The
// table never holds the token itself.
std::string Digest(std::string_view token) {
    return Crypto::ToHex(Crypto::Sha256(token));
}

// Gives the player to whom the session was issued. Apart from Login, each route calls this before
// it touches an order, and the order queries filter by the result, so one player can't reach
// another's orders. A missing header, another scheme and an unknown token all end in the same 401.
std::string AuthorizedPlayer(const Call& call) {
    constexpr std::string_view Bearer = "Bearer ";
    const std::string header = call.Header("Authorization");
    if (header.starts_with(Bearer)) {
        // Cuts off the 7 characters of the prefix: "Bearer ab12" is looked up by the digest of
        // "ab12".
        const Value session = call.database.First("SELECT playerId FROM commerce_sessions WHERE digest = ?",
                                                  {Digest(header.substr(Bearer.size()))});
        if (!session.IsNull()) return session["playerId"].AsText();
    }
    throw Refusal("The session is unknown", Status::Unauthorized);
}

// `name` is the member that holds the content: Ok("grants", rows) answers {"ok": true, "grants":
// [...]}.
HttpResponse Ok(const char* name, Value content) {
    return JsonAnswer(Value::Map{{"ok", true}, {name, std::move(content)}});
}

HttpResponse Login(const Call& call) {
    const Value request = call.Json();
    // The code only has to be present; its text isn't looked at.
    RequireText(request, "code");
    const std::string& playerId = RequireText(request, "userId");
    // 32 random bytes become 64 hex digits. The token is given out in this answer alone, since
    // just its digest is kept. A further login adds a session and leaves the earlier ones valid.
    const std::string token = Crypto::ToHex(Crypto::RandomBytes(32));
    call.database.Execute("INSERT INTO commerce_sessions VALUES (?, ?)", {Digest(token), playerId});
    return JsonAnswer(Value::Map{{"ok", true}, {"playerId", playerId}, {"sessionToken", token}});
}

HttpResponse Products(const Call& call) {
    // Called for its refusal only; the list is the same for every player.
    AuthorizedPlayer(call);
    Value::List products;
    for (const Listing& listing : Listings) {
        products.emplace_back(Value::Map{{"productId", listing.productId},
                                         {"beans", listing.beans},
                                         {"type", listing.isConsumable ? "consumable" : "non_consumable"}});
    }
    return Ok("products", products);
}

// What the player owns for good: paid orders of products that aren't consumable, acknowledged or
// not. DISTINCT makes a product bought twice appear once.
HttpResponse Entitlements(const Call& call) {
    return Ok("entitlements", call.database.Query("SELECT DISTINCT productId, 'active' AS status FROM commerce_orders "
                                                  "WHERE playerId = ? AND grantId IS NOT NULL AND NOT isConsumable",
                                                  {AuthorizedPlayer(call)}));
}

// Paid orders that the game hasn't yet acknowledged, consumable or not. A grant stays in this list
// until Acknowledge marks it, so a purchase cut short can still be delivered later.
HttpResponse Grants(const Call& call) {
    return Ok("grants", call.database.Query("SELECT grantId, orderId, productId, 'iap_order' AS sourceType, "
                                            "'available' AS status, 'sandbox' AS environment FROM commerce_orders "
                                            "WHERE playerId = ? AND grantId IS NOT NULL AND NOT isAcknowledged",
                                            {AuthorizedPlayer(call)}));
}

// The status isn't stored but follows from `grantId`: null means pending, anything else means
// paid. An order of another player gets the same 404 as one that doesn't exist.
HttpResponse ReadOrder(const Call& call, const std::string& playerId, const std::string& orderId) {
    const Value order = call.database.First(
        "SELECT orderId, tradeOrderId, productId, grantId, "
        "IIF(grantId IS NULL, 'payment_pending', 'fulfilled_sandbox') AS status FROM commerce_orders "
        "WHERE playerId = ? AND orderId = ?",
        {playerId, orderId});
    if (order.IsNull()) throw Refusal("There is no such order", Status::NotFound);
    return Ok("order", order);
}

HttpResponse CreateOrder(const Call& call) {
    const std::string playerId = AuthorizedPlayer(call);
    const Value request = call.Json();
    const auto listing = std::ranges::find(Listings, RequireText(request, "productId"), &Listing::productId);
    if (listing == std::end(Listings)) throw Refusal("There is no such product", Status::NotFound);

    const std::string orderId = Crypto::NewGuid();
    // The values follow the column order of the CREATE TABLE below. The closing NULL and 0 mean no
    // grant yet and not acknowledged, so the answer to a new order says "payment_pending".
    call.database.Execute("INSERT INTO commerce_orders VALUES (?, ?, ?, ?, ?, NULL, 0)",
                          {orderId, Crypto::NewGuid(), playerId, listing->productId, listing->isConsumable});
    return ReadOrder(call, playerId, orderId);
}

// Although it is a GET, this writes: the first poll pays the order by giving it a grant. Argument
// 0 is the game's piece of the path, argument 1 the order.
HttpResponse PollOrder(const Call& call) {
    const std::string playerId = AuthorizedPlayer(call);
    // "grantId IS NULL" keeps the first grant id through later polls; without it each poll would
    // replace the id that the game is about to acknowledge. An unknown order changes no row here
    // and is refused by ReadOrder.
    call.database.Execute(
        "UPDATE commerce_orders SET grantId = ? WHERE playerId = ? AND orderId = ? AND grantId IS NULL",
        {Crypto::NewGuid(), playerId, call.arguments[1]});
    return ReadOrder(call, playerId, call.arguments[1]);
}

HttpResponse Acknowledge(const Call& call) {
    const int changed =
        call.database.Execute("UPDATE commerce_orders SET isAcknowledged = 1 WHERE playerId = ? AND grantId = ?",
                              {AuthorizedPlayer(call), call.arguments[1]});
    // The update doesn't ask whether the grant was already acknowledged, so a repeated request
    // still matches its row and succeeds. Zero rows means that this player has no such grant.
    if (changed == 0) throw Refusal("There is no such grant", Status::NotFound);
    return Ok("grantId", call.arguments[1]);
}

const Routes routes(
    {"CREATE TABLE IF NOT EXISTS commerce_sessions (digest TEXT PRIMARY KEY, playerId TEXT)",
     "CREATE TABLE IF NOT EXISTS commerce_orders (orderId TEXT PRIMARY KEY, tradeOrderId TEXT, playerId TEXT, "
     "productId TEXT, isConsumable INTEGER, grantId TEXT, isAcknowledged INTEGER)"},
    {{HttpMethod::Post, "/api/v1/games/{}/auth/tiktok/login", Login},
     {HttpMethod::Get, "/api/v1/games/{}/iap/products", Products},
     {HttpMethod::Get, "/api/v1/games/{}/iap/entitlements", Entitlements},
     {HttpMethod::Get, "/api/v1/games/{}/iap/grants", Grants},
     {HttpMethod::Post, "/api/v1/games/{}/iap/orders", CreateOrder},
     {HttpMethod::Get, "/api/v1/games/{}/iap/orders/{}", PollOrder},
     {HttpMethod::Post, "/api/v1/games/{}/iap/grants/{}/ack", Acknowledge}});

} // namespace
} // namespace platform::backend
