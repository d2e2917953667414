/*
 * Shows praise words and combo numbers as short tween sequences that end by hiding their own node.
 * NotifyTextEffect listens to the game events and passes each one to a TextImageEffect or to the
 * BigComboEffect, but only while a game is running. Both effects keep the handle of their current
 * sequence, so that a replay or a disable can kill it before anything else moves the same nodes.
 * Visibility is the node's active flag: playing sets it, and the sequence's last step or
 * PreventEffect clears it.
 */
#include "games/blockpuzzle/effects/PraiseEffects.h"

#include <cmath>
#include <string>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/SoundManager.h"

namespace tevrinquass {

REGISTER_CLASS(TextImageEffect);
REGISTER_CLASS(BigComboEffect);
REGISTER_CLASS(NotifyTextEffect);

void TextImageEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("textImageType", textImageType);
    f.Required("childMove", childMove);
    f.Optional("lights", lights);
    f.Optional("lightsPos", lightsPos);
    f.Optional("delayAfterHide", delayAfterHide);
    f.Optional("scaleUp", scaleUp);
    f.Optional("scaleUpDuration", scaleUpDuration);
    f.Optional("scaleDownDuration", scaleDownDuration);
}

void TextImageEffect::OnCreate() {
    // Recorded before any shake has moved the child, as the place each play starts from.
    startPos = childMove->LocalPosition();
}

void TextImageEffect::OnDisable() {
    sequence.Kill();
    sequence = {};
}

void TextImageEffect::Play() {
    Log::Info("Play");
    sequence.Kill();
    if (textImageType == TextImageType::Small) {
        PlaySmall();
    } else {
        PlayBig();
    }
}

void TextImageEffect::PlayBig() {
    PlayWith({1.2f, 0.8f, 0.25f, 0.15f, 10, 1, 15, true, 0.8f, 0.15f});
}

void TextImageEffect::PlaySmall() {
    PlayWith({1.1f, 0.5f, 0.15f, 0.12f, 8, 0.8f, 0, false, 0.5f, 0.12f});
}

// Builds the whole show for one word: grow from nothing, punch, an optional shake, an optional
// settle, hold, then shrink away. The factors in the look multiply the component's own scaleUp,
// scaleUpDuration and delayAfterHide, so tuning those fields changes the big and the small look
// together.
void TextImageEffect::PlayWith(const Look& look) {
    GetNode().SetActive(true);
    // A shake that was cut short may have left the child off its place.
    childMove->SetLocalPosition(startPos);
    Node& node = GetNode();
    node.SetLocalScale(0);
    sequence = Tween::Sequence(this).Then(
        Tween::Scale(node, scaleUp * look.grow, scaleUpDuration * look.growTime).Ease(Ease::OutBack));
    sequence.Then(Tween::PunchScale(node, Vec3(look.punch), look.punchTime,
                                    {.vibrato = look.vibrato, .elasticity = look.elasticity}));
    // The shake runs beside the punch. It moves the child's position while the punch scales the
    // parent node, so the two do not write the same value.
    if (look.shake > 0) {
        sequence.With(Tween::ShakePosition(childMove, Vec3(look.shake, look.shake, 0), 0.15f,
                                           {.vibrato = 20, .randomness = 90, .fadeOut = true}));
    }
    // Growth ends at scaleUp * look.grow, and this step brings the word to its normal size of 1.
    // Without it, the word holds at the grown size until it vanishes.
    if (look.settle) sequence.Then(Tween::Scale(node, 1, scaleDownDuration * 0.7f).Ease(Ease::InOutSine));
    sequence.ThenWait(delayAfterHide * look.hold)
        .Then(Tween::Scale(node, 0, look.vanishTime).Ease(Ease::InBack))
        .ThenCall(this, [this] {
            // The handle is let go before the node is switched off, so that an OnDisable set off
            // by that finds no running sequence to kill from inside its own callback.
            sequence = {};
            GetNode().SetActive(false);
        });
}

// Spreads the lights around the node at even angles and random distances: four lights stand at 0,
// 90, 180 and 270 degrees. The empty check also guards the division by their number, and each
// light keeps its own depth.
void TextImageEffect::RandomizeLightPositions() {
    if (lights.empty()) return;
    const auto n = static_cast<float>(lights.size());
    const float radius = std::min(lightsPos.x, lightsPos.y);
    const Vec3 centre = GetNode().Position();
    for (size_t i = 0; i < lights.size(); ++i) {
        const float angle = glm::radians(360.0f / n * static_cast<float>(i));
        // The square root spreads the distances evenly over the disc's area instead of crowding
        // the centre: a draw of 0.25 lands at half the radius.
        const float r = radius * std::sqrt(Random::Effects().Unit());
        const Vec3 at = lights[i]->Position();
        lights[i]->SetPosition(Vec3(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle), at.z));
    }
}

void BigComboEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("comboText", comboText);
    f.Required("comboNumber", comboNumber);
    f.Optional("light", light);
    f.Required("num1", num1);
    f.Required("num2", num2);
    f.Required("num3", num3);
    f.Optional("numSprites", numSprites);
}

void BigComboEffect::OnDisable() {
    sequence.Kill();
    sequence = {};
}

void BigComboEffect::Play(int combo) {
    // The number has three digit images, so a value that needs more, or a minus sign, is dropped
    // without showing anything.
    if (combo < 0 || combo > 999) return;
    CalculateCombo(combo);
    GetNode().SetActive(true);
    PlayAnim();
}

// Writes the number from the left, one character per image. For 42, num1 shows 4, num2 shows 2 and
// num3 is hidden.
void BigComboEffect::CalculateCombo(int combo) {
    const Ref<Image> digits[] = {num1, num2, num3};
    for (const Ref<Image>& digit : digits) digit->GetNode().SetLocalScale(1);
    const std::string text = std::to_string(combo);
    for (size_t i = 0; i < 3; ++i) {
        digits[i]->GetNode().SetActive(i < text.size());
        const size_t digit = i < text.size() ? static_cast<size_t>(text[i] - '0') : 0;
        // When numSprites has no entry for a digit, the image keeps the picture it had.
        if (i < text.size() && digit < numSprites.size()) digits[i]->SetSprite(numSprites[digit]);
    }
    if (!light) return;
    // The light goes to the middle of the visible digits: on num1 for one digit, halfway between
    // num1 and num2 for two, on num2 for three.
    const Vec3 one = num1->GetNode().LocalPosition();
    const Vec3 two = num2->GetNode().LocalPosition();
    if (text.size() == 1) light->SetLocalPosition(one);
    if (text.size() == 2) light->SetLocalPosition((one + two) * 0.5f);
    if (text.size() == 3) light->SetLocalPosition(two);
}

void BigComboEffect::PlayAnim() {
    sequence.Kill();
    comboText->SetLocalScale(0);
    comboNumber->SetLocalScale(0);
    // The number overshoots to 1.4 while the text is still growing, then drops to 1 before both
    // are punched. The steps last 0.2, 0.1, 0.25 and 0.12 seconds, so the node hides after about
    // 0.67.
    sequence = Tween::Sequence(this)
                   .Then(Tween::Scale(comboText, 1, 0.2f).Ease(Ease::OutBack))
                   .With(Tween::Scale(comboNumber, 1.4f, 0.12f).Ease(Ease::OutBack))
                   .Then(Tween::Scale(comboNumber, 1, 0.1f).Ease(Ease::InOutSine))
                   .Then(Tween::PunchScale(comboNumber, Vec3(0.3f), 0.25f, {.vibrato = 8, .elasticity = 0.8f}))
                   .With(Tween::PunchScale(comboText, Vec3(0.15f), 0.25f, {.vibrato = 6, .elasticity = 0.6f}))
                   .With(Tween::ShakePosition(comboNumber, Vec3(10, 10, 0), 0.25f, {.vibrato = 15}))
                   .Then(Tween::Scale(comboText, 0, 0.12f).Ease(Ease::InBack))
                   .With(Tween::Scale(comboNumber, 0, 0.12f).Ease(Ease::InBack))
                   .ThenCall(this, [this] { GetNode().SetActive(false); });
}

void NotifyTextEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("excellent", excellent);
    f.Optional("allClear", allClear);
    f.Optional("newScore", newScore);
    f.Optional("good", good);
    f.Optional("great", great);
    f.Optional("perfect", perfect);
    f.Optional("amazing", amazing);
    f.Optional("bigComboEffect", bigComboEffect);
}

void NotifyTextEffect::OnEnable() {
    GameEvents::goodEffect.Add(this, &NotifyTextEffect::ShowGood);
    GameEvents::greatEffect.Add(this, &NotifyTextEffect::ShowGreat);
    GameEvents::perfectEffect.Add(this, &NotifyTextEffect::ShowPerfect);
    GameEvents::amazingEffect.Add(this, &NotifyTextEffect::ShowAmazing);
    GameEvents::newScoreEffect.Add(this, &NotifyTextEffect::ShowNewScore);
    GameEvents::allClearEffect.Add(this, &NotifyTextEffect::ShowAllClear);
    GameEvents::excellentEffect.Add(this, &NotifyTextEffect::ShowExcellent);
    GameEvents::comboEfect.Add(this, &NotifyTextEffect::ShowComboEffect);
    GameEvents::onEndGame.Add(this, &NotifyTextEffect::PreventEffect);
    // Words left active in the scene are hidden at once, so that nothing shows before its event
    // arrives.
    PreventEffect();
}

// Mirrors OnEnable event by event; a new subscription there needs its removal here.
void NotifyTextEffect::OnDisable() {
    GameEvents::goodEffect.Remove(this);
    GameEvents::greatEffect.Remove(this);
    GameEvents::perfectEffect.Remove(this);
    GameEvents::amazingEffect.Remove(this);
    GameEvents::newScoreEffect.Remove(this);
    GameEvents::allClearEffect.Remove(this);
    GameEvents::excellentEffect.Remove(this);
    GameEvents::comboEfect.Remove(this);
    GameEvents::onEndGame.Remove(this);
}

// The sound is named by a pointer to a SoundManager member, so one method serves every word. The
// checks come before the sound, so that a missing word or a game that is not running stays silent
// as well.
void NotifyTextEffect::Show(const Ref<TextImageEffect>& effect, AudioClip SoundManager::* sound) {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!effect || !game || !game->IsInGame) return;
    SoundManager::Play(sound);
    effect->Play();
}

void NotifyTextEffect::ShowGood() {
    Show(good, &SoundManager::goodFX);
}

void NotifyTextEffect::ShowGreat() {
    Show(great, &SoundManager::greatFX);
}

void NotifyTextEffect::ShowPerfect() {
    Show(perfect, &SoundManager::perfectFX);
}

void NotifyTextEffect::ShowAmazing() {
    Show(amazing, &SoundManager::amazingFX);
}

void NotifyTextEffect::ShowNewScore() {
    Show(newScore, &SoundManager::newScoreFx);
}

void NotifyTextEffect::ShowAllClear() {
    Show(allClear, &SoundManager::allClearFX);
}

void NotifyTextEffect::ShowExcellent() {
    Show(excellent, &SoundManager::excellentFX);
}

// Unlike the words, the combo plays no sound here. Zero and negative combos stop at this check,
// and those above 999 stop in BigComboEffect::Play.
void NotifyTextEffect::ShowComboEffect(int combo) {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!bigComboEffect || !game || !game->IsInGame || combo <= 0) return;
    bigComboEffect->Play(combo);
}

// Runs on enable and at the end of a game. Each reference is optional, so the empty ones are
// skipped.
void NotifyTextEffect::PreventEffect() {
    for (const Ref<TextImageEffect>& word : {excellent, allClear, newScore, good, great, perfect, amazing})
        if (word) word->GetNode().SetActive(false);
    if (bigComboEffect) bigComboEffect->GetNode().SetActive(false);
}

} // namespace tevrinquass
