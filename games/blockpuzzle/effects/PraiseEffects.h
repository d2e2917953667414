// The praise over the board: one word picture per kind of praise, grown big or small, and the combo number.
// `NotifyTextEffect` hears the praise events and plays the matching word with its sound.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/board/SoundManager.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace tevrinquass {

enum class TextImageType { Big, Small };

// One word. The big and the small play differ only in these numbers:
//
// | step    | Big                                      | Small                          |
// |---------|------------------------------------------|--------------------------------|
// | grow    | to scaleUp x 1.2 in up x 0.8, out-back    | to scaleUp x 1.1 in up x 0.5    |
// | punch   | 0.25, 0.15 s, vibrato 10, elasticity 1,   | 0.15, 0.12 s, vibrato 8,        |
// |         | with a shake of 15 for 0.15 s             | elasticity 0.8, no shake        |
// | settle  | to 1 in down x 0.7, in-out sine           | none                           |
// | hold    | delayAfterHide x 0.8                      | delayAfterHide x 0.5            |
// | vanish  | to 0 in 0.15 s, in-back                   | to 0 in 0.12 s, in-back         |
class TextImageEffect : public Component {
public:
    void Describe(Fields& f) override;

    void Play();
    void PlayBig();
    void PlaySmall();
    void RandomizeLightPositions();

    TextImageType textImageType = TextImageType::Big;

private:
    struct Look {
        float grow, growTime, punch, punchTime;
        int vibrato;
        float elasticity, shake;
        bool settle;
        float hold, vanishTime;
    };
    void OnCreate() override;
    void OnDisable() override;
    void PlayWith(const Look& look);

    Ref<Node> childMove;
    std::vector<Ref<Node>> lights;
    Vec2 lightsPos{1000, 1700};
    float delayAfterHide = 0.5f;
    float scaleUp = 1.2f;
    float scaleUpDuration = 0.5f;
    float scaleDownDuration = 0.15f;
    Vec3 startPos{};
    Tween sequence;
};

// The combo count in big digit pictures, 0 to 999.
class BigComboEffect : public Component {
public:
    void Describe(Fields& f) override;

    void Play(int combo);
    void CalculateCombo(int combo);
    void PlayAnim();

private:
    void OnDisable() override;

    Ref<Node> comboText;
    Ref<Node> comboNumber;
    Ref<Node> light;
    Ref<Image> num1;
    Ref<Image> num2;
    Ref<Image> num3;
    // By digit.
    std::vector<Sprite> numSprites;
    Tween sequence;
};

class NotifyTextEffect : public Component {
public:
    void Describe(Fields& f) override;

    void ShowGood();
    void ShowGreat();
    void ShowPerfect();
    void ShowAmazing();
    void ShowNewScore();
    void ShowAllClear();
    void ShowExcellent();
    void ShowComboEffect(int combo);
    // Every word and the number away: the game has ended.
    void PreventEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(const Ref<TextImageEffect>& effect, AudioClip SoundManager::* sound);

    Ref<TextImageEffect> excellent;
    Ref<TextImageEffect> allClear;
    Ref<TextImageEffect> newScore;
    Ref<TextImageEffect> good;
    Ref<TextImageEffect> great;
    Ref<TextImageEffect> perfect;
    Ref<TextImageEffect> amazing;
    Ref<BigComboEffect> bigComboEffect;
};

} // namespace tevrinquass
