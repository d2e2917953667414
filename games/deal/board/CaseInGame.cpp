/*
 * Turns calls from the game into one case's look: texts, overlays and animator triggers. Number
 * and value take turns, as SetIndex hides the value and DoOpen shows it again. The inherited
 * money, hasPickUp and tipped are what the game reads. ResetCase clears look and flags together,
 * so it comes first when a case returns to the board.
 */
#include "games/deal/board/CaseInGame.h"

#include "app/shell/common/MoneyText.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/screens/InGameView.h"

namespace {

constexpr TextGradient TopPrizeColours{Color::Rgb(0xFFE800), Color::Rgb(0xFEFF00), Color::Rgb(0xFFBB00),
                                       Color::Rgb(0xFF2700)};

constexpr float UnlitAlpha = 0.55f;
constexpr float UnlitSeconds = 0.2f;

} // namespace

REGISTER_CLASS(CaseInGame);

void CaseInGame::SetMoney(int value, bool haveCurrency) {
    money = value;
    txtMoney->SetText(haveCurrency ? MoneyText(value) : GroupThousands(value));
}

void CaseInGame::SetSpecialMoney(bool special) {
    txtMoney->SetGradient(special ? TopPrizeColours : TextGradient{});
}

void CaseInGame::SetMoneyShown(bool shown) {
    txtMoney->SetActive(shown);
}

void CaseInGame::SetIndex(int index) {
    txtIndex->SetText(std::to_string(index));
    SetIndexShown(true);
    SetMoneyShown(false);
}

void CaseInGame::SetIndexShown(bool shown) {
    txtIndex->SetActive(shown);
    if (emblem) emblem->SetActive(!shown);
}

void CaseInGame::SetGlow(bool on) {
    if (!glowObj) return;
    // A pulse still running would go on changing the alpha set below.
    Tween::Kill(glowObj);
    // In its own colour: a help's red or green is not the hint's.
    glowObj->SetColor(glowColor.WithAlpha(1));
    glowObj->SetActive(on);
    if (on) Tween::Fade(glowObj, 0, 0.5f).Ease(Ease::InQuad).Yoyo();
}

void CaseInGame::GlowWithColor(Color color) {
    Tween::Kill(glowObj);
    glowObj->SetColor(color);
    glowObj->SetActive(true);
}

void CaseInGame::SetInteractable(bool interactable) {
    if (boxCollider2D) boxCollider2D->SetEnabled(interactable);
}

void CaseInGame::SetOwnLook(bool own) {
    if (ownLook) ownLook->SetActive(own);
}

void CaseInGame::SetLit(bool lit) {
    // The manager calls this every frame. Without the early return the fade would restart each
    // time and never reach 0.55.
    if (!unlit || lit == isLit) return;
    isLit = lit;
    Tween::Kill(unlit);
    unlit->SetActive(!lit);
    if (lit) return;
    unlit->SetAlpha(0);
    Tween::Fade(unlit, UnlitAlpha, UnlitSeconds);
}

void CaseInGame::DoOpen() {
    SetMoneyShown(true);
    txtMoney->SetAlpha(1);
    animator->SetTrigger("Open");
}

void CaseInGame::DoClose() {
    animator->SetTrigger("Close");
}

void CaseInGame::DoFadeOut() {
    animator->SetTrigger("FadeOut");
}

void CaseInGame::DoFadeIn() {
    animator->SetTrigger("FadeIn");
}

Routine CaseInGame::DOPickupAnim() {
    // Set before the first wait, so ClosedCases leaves the case out while it is still shrinking.
    hasPickUp = true;
    SetMoneyShown(false);
    GameBroker::IngameView()->HideBoardButtons();
    // From a board scale of 0.4 it grows to 0.6 in half a second, then shrinks to 0 in 0.2
    // seconds.
    co_await Tween::Scale(this, GetNode().LocalScale() + 0.2f, 0.5f).Then(Tween::Scale(this, 0.0f, 0.2f));
}

void CaseInGame::ResetCase() {
    SetGlow(false);
    SetActive(true);
    SetInteractable(true);
    SetOwnLook(false);
    SetLit(true);
    animator->Play("caseDefault");
    hasPickUp = false;
    tipped = false;
    // Leaves the value showing, not the number; the undo calls SetIndex straight afterwards to
    // turn that round.
    SetIndexShown(false);
    SetMoneyShown(true);
    SetSpecialMoney(false);
}

void CaseInGame::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("txtMoney", txtMoney);
    f.Required("txtIndex", txtIndex);
    f.Required("animator", animator);
    f.Optional("glowObj", glowObj);
    f.Optional("boxCollider2D", boxCollider2D);
    f.Optional("ownLook", ownLook);
    f.Optional("emblem", emblem);
    f.Optional("unlit", unlit);
}

void CaseInGame::OnCreate() {
    // Must come before SetGlow, which paints the glow in glowColor and would overwrite the
    // picture's own colour with the default.
    if (glowObj) glowColor = glowObj->GetColor();
    SetGlow(false);
    if (!boxCollider2D) boxCollider2D = Get<BoxCollider>();
    GameManager::Ins()->onChangePhase.Add(this, &CaseInGame::OnPhaseChanged);
}
