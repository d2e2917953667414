// The shapes that a motion can follow from its start (0) to its end (1).
#pragma once

inline namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Makes a back ease swing ten per cent past its end.
inline constexpr float DefaultOvershoot = 1.70158f;

// Exactly 0 at or before the start and exactly 1 at or after the end. The overshoot is the swing of a back ease and the
// amplitude of an elastic one, whose period is a share of the whole motion (0 for the usual one).
float Eased(Ease ease, float progress, float overshoot = DefaultOvershoot, float period = 0);

} // namespace engine
