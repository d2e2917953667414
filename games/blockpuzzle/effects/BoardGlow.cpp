/*
 * Lights the board frame with a short pulse and, for a combo, with a repeating glow on a second
 * image. HightLightBoard ends a running glow, plays the pulse and, when asked, starts the glow
 * from the last step of its sequence. Each start first kills the tweens on what it is about to
 * animate, so that old and new motions do not pull against each other.
 */
#include "games/blockpuzzle/effects/BoardGlow.h"

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace tevrinquass {

REGISTER_CLASS(BoardGlow);

void BoardGlow::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("hightLightBoardImg", hightLightBoardImg);
    f.Optional("hightLightBoard1", hightLightBoard1);
    f.Optional("hightLightBoard2", hightLightBoard2);
    f.Required("boardComboImg", boardComboImg);
}

void BoardGlow::OnCreate() {
    instance = this;
    // Read before any pulse has scaled the frame, because this is the size each pulse returns to.
    restScale = hightLightBoardImg->GetNode().LocalScale();
    hightLightBoardImg->GetNode().SetActive(false);
    boardComboImg->GetNode().SetActive(false);
}

void BoardGlow::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void BoardGlow::HightLightBoard(bool isCombo) {
    EndComboBoard();
    Node& frame = hightLightBoardImg->GetNode();
    Tween::Kill(frame);
    frame.SetActive(true);
    frame.SetLocalScale(restScale);
    hightLightBoardImg->SetSprite(hightLightBoard1);
    // The frame grows by 5 percent and shrinks back, 0.2 seconds each way, and changes picture at
    // the peak.
    Tween::Sequence(this)
        .Then(Tween::Scale(frame, restScale * 1.05f, 0.2f).Ease(Ease::OutBack))
        .ThenCall(this, [this] { hightLightBoardImg->SetSprite(hightLightBoard2); })
        .Then(Tween::Scale(frame, restScale, 0.2f).Ease(Ease::InOutQuad))
        .ThenCall(this, [this, isCombo] {
            hightLightBoardImg->GetNode().SetActive(false);
            if (isCombo) StartComboBoard();
        });
}

void BoardGlow::StartComboBoard() {
    Node& glow = boardComboImg->GetNode();
    Tween::Kill(glow);
    // The fade is bound to the image and not to its node, so the two are killed separately.
    Tween::Kill(*boardComboImg);
    glow.SetActive(true);
    Color colour = boardComboImg->GetColor();
    colour.a = 0.5f;
    boardComboImg->SetColor(colour);
    glow.SetLocalScale(1.1f);
    Tween::Fade(*boardComboImg, 0.8f, 0.3f).Ease(Ease::InOutSine).Yoyo();
}

void BoardGlow::EndComboBoard() {
    Tween::Kill(boardComboImg->GetNode());
    Tween::Kill(*boardComboImg);
    boardComboImg->GetNode().SetActive(false);
}

} // namespace tevrinquass
