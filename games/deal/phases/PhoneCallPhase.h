// The banker's call, which comes before each offer.
#pragma once

#include "engine/motion/Routine.h"
#include "games/deal/phases/GamePhase.h"

inline namespace engine {
class Animator;
}

class PhoneCallPhase : public GamePhase {
public:
    void Show() override;
    void Describe(Fields& f) override;

private:
    Routine Ring();

    Ref<Animator> phone;
};
