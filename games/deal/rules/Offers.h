// What the banker pays. `valuesInPlay` are those of the closed cases, the player's own among them.
#pragma once

#include <span>

#include "engine/core/Random.h"
#include "games/deal/rules/DealTypes.h"

// The banker grows more generous with every offer made.
int BaseOffer(std::span<const int> valuesInPlay, int offersMade, DealModeType type);

// The base offer, give or take two per cent.
int CalculateOfferMoney(std::span<const int> valuesInPlay, int offersMade, DealModeType type, RandomStream& random);

float AverageValue(std::span<const int> valuesInPlay);

// For leaving in mid-game; never less than a dollar.
int CashOutOffer(float average, float multiplier);

int CounterOffer(int bankOffer, float percentMore);

// The greedier the counter offer, the less likely the banker is to accept it.
float AcceptanceChance(int counterOffer, int originalOffer);
bool DecideBankAcceptance(int counterOffer, int originalOffer, RandomStream& random);
