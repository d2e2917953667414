/*
 * Plays a bonus on a cell and can undo it completely. ShowBonus saves the label's look, restyles
 * the label, and starts the lid's bounce, the flashes and the typing, all timed from the same
 * delay. The typing loops until ClearBonus stops it, removes the flashes and restores the saved
 * look.
 */
#include "app/features/slotmachine/BonusPlate.h"

#include "app/features/slotmachine/MultiplierTextFx.h"
#include "app/features/slotmachine/SlotFxFactory.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"

namespace Feature::SlotMachine {
namespace {

constexpr float LidTime = 0.13f;
constexpr float LetterTime = 0.034f;
constexpr std::string_view Scramble = "BCDEGHKNOPRSUXZ";
constexpr Color BloomColor{1, 0.976f, 0.69f};

// The letters keep their room, so that the word doesn't shift as it is typed.
std::string Hidden(const std::string& letters) {
    // An empty rest gets no tag, so the finished word is set as plain text.
    return letters.empty() ? "" : "<alpha=#00>" + letters;
}

// The byte after each letter of UTF-8 text.
std::vector<size_t> LetterEnds(const std::string& word) {
    std::vector<size_t> ends;
    for (size_t end = 1; end <= word.size(); ++end) {
        // Bytes of the form 10xxxxxx continue a UTF-8 letter. In "éa", three bytes long, the ends
        // are 2 and 3; the last is found because a string's terminator reads as 0.
        const bool isInsideLetter = (word[end] & 0xC0) == 0x80;
        if (!isInsideLetter) ends.push_back(end);
    }
    return ends;
}

} // namespace

REGISTER_CLASS(BonusPlate);

void BonusPlate::ShowBonus(const Style& style, float delay) {
    if (style.word.empty()) return;
    // Must come before Dress, which would otherwise save the look of a running bonus as the plain
    // one.
    ClearBonus();
    Dress(style);
    LiftLid(delay);

    const Vec2 size = lid->GetNode().Size();
    if (style.glowSprite) {
        Flash(SlotFxFactory::CreateImage("BonusFlash", this, style.glowSprite, style.glowColor, size * Vec2(1, 1.5f)),
              1, 0.6f, delay);
    }
    const Ref<Image> bloom = SlotFxFactory::CreatePanel("BonusFlash", this, BloomColor, size * Vec2(0.94f, 0.78f));
    bloom->GetNode().SetAnchoredPosition({0, size.y * -0.08f});
    Flash(bloom, 0.9f, 0, delay + 0.078f);

    // The first letter comes 0.25 seconds after the delay, just after the lid has settled.
    typing = StartRoutine(this, Type(style.word, delay + LidTime + 0.12f));
}

void BonusPlate::ClearBonus() {
    // A saved look also means that a bonus is on. Without one lidBase may never have been set, and
    // SquashLid would move the lid to it.
    if (!plainLook) return;
    typing.Stop();
    // Killed before the lid is put back, so that no later step of the bounce squashes it again.
    lidTween.Kill();
    SquashLid(0);
    for (const Ref<Image>& flash : std::exchange(flashes, {})) flash->GetNode().Destroy();

    label->SetText(plainLook->text);
    label->SetColor(plainLook->color);
    label->SetFormat(plainLook->format);
    label->SetGradient(plainLook->gradient);
    label->SetSharedMaterial(plainLook->material);
    plainLook.reset();
}

void BonusPlate::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("lid", lid);
    f.Required("label", label);
}

void BonusPlate::Dress(const Style& style) {
    // Saved before UseFont, which can change the text as well as the font.
    plainLook = {label->Text(), label->GetColor(), label->Format(), label->Look().gradient, label->SharedMaterial()};
    MultiplierTextFx::UseFont(*label, style.font);
    label->SetSharedMaterial(style.material);
    MultiplierTextFx::PrepareText(*label, false);
    label->SetColor(style.faceColor);
    // Fitted once, from its saved size down to three tenths of it, or the flickering letters would change its size.
    TextFormat fit = label->Format();
    fit.shrink = true;
    fit.minFontSize = 0.3f * fit.fontSize;
    label->SetFormat(fit);
    label->SetText(style.word);
    // The fitted size has to be read while the whole word is set and shrinking is on; FreeSize
    // then fixes it.
    MultiplierTextFx::FreeSize(*label, label->FittedFontSize());
    label->SetText(Hidden(style.word));
}

void BonusPlate::LiftLid(float delay) {
    lidBase = lid->GetNode().LocalPosition();
    // Half a sine wave: the lid is at full height at both ends and at 65% of it midway.
    const auto bounce = [this](float progress) { SquashLid(std::sin(progress * Pi) * 0.35f); };
    lidTween = Tween::Float(this, 0, 1, LidTime, bounce).Ease(Ease::Linear).Delay(delay);
}

// About its foot.
void BonusPlate::SquashLid(float share) {
    Node& node = lid->GetNode();
    node.SetLocalScale({1, 1 - share, 1});
    // Scaling about the middle would lift the foot by half the lost height, so the lid goes down
    // by as much: 17.5 for a lid 100 high at a share of 0.35.
    node.SetLocalPosition(lidBase - Vec3(0, share * node.Size().y / 2, 0));
}

void BonusPlate::Flash(const Ref<Image>& flash, float peak, float linger, float delay) {
    flashes.push_back(flash);
    flash->GetNode().SetSiblingIndex(0);
    flash->SetAlpha(0);
    Tween::Sequence(flash)
        .ThenWait(delay)
        .Then(Tween::Fade(flash, peak, 0.08f))
        .Then(Tween::Fade(flash, linger, 0.2f).Ease(Ease::InQuad));
}

// Takes the word by value, because the coroutine runs on after the caller's string may be gone.
Routine BonusPlate::Type(std::string word, float delay) {
    const std::vector<size_t> ends = LetterEnds(word);
    co_await Seconds(delay);
    while (true) {
        std::string typed;
        for (const size_t end : ends) {
            const std::string rest = Hidden(word.substr(end));
            // Picking one byte gives a whole letter only because Scramble is plain ASCII.
            label->SetText(typed + Scramble[Random::Effects().Index(Scramble.size())] + rest);
            co_await Seconds(LetterTime);
            typed = word.substr(0, end);
            label->SetText(typed + rest);
            co_await Seconds(LetterTime);
        }
        co_await Seconds(0.7f);
        for (const size_t end : ends) {
            // Wipes the word from the left: the letters up to this end are hidden, and the second
            // tag makes the rest visible again. After the last end all of it is hidden.
            label->SetText(Hidden(word.substr(0, end)) + "<alpha=#FF>" + word.substr(end));
            co_await Seconds(0.08f);
        }
        co_await Seconds(0.12f);
    }
}

} // namespace Feature::SlotMachine
