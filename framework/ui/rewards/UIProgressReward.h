// The claimable reward of one step of a progress track.
#pragma once

#include "framework/ui/rewards/UIBaseRewardNode.h"

class UIProgressReward : public zelto::UIBaseRewardNode {};
