// Opens one case, large, beside the presenter; at the end of a game, the player's own.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "games/deal/phases/GamePhase.h"

inline namespace engine {
class Image;
}

class ShowACasePhase : public GamePhase {
public:
    void OnRegistered() override;
    void ShowWithParams(const PhaseParams& params) override;
    void Hide() override;
    void ResetPhase() override;
    void Describe(Fields& f) override;

private:
    void OnDisable() override;
    void OnDealAccept(bool deal) { dealAccepted = deal; }
    void ShowPresenter();
    Routine OpenAndClose();
    Routine BringOwnCase();
    void FinishGame();

    std::vector<Sprite> girlSprites;
    // For each of her pictures, where the case stands.
    std::vector<Vec2> localPos;
    Ref<Image> girl;
    Ref<Image> bgHue;
    Ref<CaseInGame> caseOpen;

    Tween deactivateTween;
    bool dealAccepted = false;
    bool endGame = false;
};
