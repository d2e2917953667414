/*
 * Registers a reward node that adds nothing to its base.
 */
#include "framework/ui/rewards/UIProgressReward.h"

REGISTER_CLASS(UIProgressReward);
