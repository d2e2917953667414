// The games bought with the two $10M products (whichever mode sells them), the deal game's top-up and the screw
// puzzle's ladder run: the order's grant counts one in the product's stat, saved with the grant, so that an order
// approved later, in another run or another mode, still holds its game; the mode that plays it spends it.
#pragma once

#include <functional>
#include <string_view>

namespace PaidGames {

// Bought and not yet spent; 0 for another product.
int Owed(std::string_view productId);
// One fewer, saved now (with the group being saved, if there is one). False, spending nothing, when none is owed.
bool Spend(std::string_view productId);
// Spends one on what `begin` starts, saved as one with it: after a kill at any instant the game is either still owed
// or begun, never spent on nothing. False, beginning nothing, when none is owed.
bool SpendOn(std::string_view productId, const std::function<void()>& begin);

} // namespace PaidGames
