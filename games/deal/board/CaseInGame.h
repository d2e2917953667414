// One case: it shows its number or its value, opens and closes, fades, and glows when something points at it.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "games/deal/rules/CaseValues.h"

inline namespace engine {
class Animator;
class BoxCollider;
class Image;
class Label;
} // namespace engine

class CaseInGame : public Component, public CaseState {
public:
    void SetMoney(int value, bool haveCurrency);
    // Gives the value the colours of the top prize, or takes them away.
    void SetSpecialMoney(bool special = true);
    void SetMoneyShown(bool shown);
    // Shows this number in place of the value.
    void SetIndex(int index);
    void SetIndexShown(bool shown);

    // A pulsing glow.
    void SetGlow(bool on);
    // A steady one.
    void GlowWithColor(Color color);
    void SetInteractable(bool interactable);
    // The player's own case is golden.
    void SetOwnLook(bool own);
    // Unlit, the lid is dimmed: a tap on the case would not count now. It dims softly and lights up at once.
    void SetLit(bool lit);

    void DoOpen();
    void DoClose();
    void DoFadeOut();
    void DoFadeIn();
    // The case leaves the board to be opened.
    Routine DOPickupAnim();
    // Closed, untouched and faded out, as when it was dealt.
    void ResetCase();

    void Describe(Fields& f) override;

    // The slot that it stands in during the shuffle, and from then on the number that it shows.
    int caseIndex = 0;

private:
    void OnCreate() override;
    void OnPhaseChanged() { SetGlow(false); }

    Ref<Label> txtMoney;
    Ref<Label> txtIndex;
    Ref<Animator> animator;
    Ref<Image> glowObj;
    Ref<BoxCollider> boxCollider2D;
    // Laid over the case's front while it is the player's own.
    Ref<Node> ownLook;
    // Stands in for the number while that is hidden.
    Ref<Node> emblem;
    // Laid over the lid while the case is unlit.
    Ref<Image> unlit;
    bool isLit = true;
    Color glowColor;
};
