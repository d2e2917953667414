// The remote switch that decides, once a run, whether the second ad network starts.
#pragma once

#include "framework/ads/tradplus/TradPlusStartGate.h"

namespace TradPlusAbTest {

void Register();
// Answers once the remote values have come, or have failed to.
void Decide(zelto::ads::TradPlusStartGate::Answer start);
bool IsOn();

} // namespace TradPlusAbTest
