// The praise banner over the board: one clip a word (good, great, perfect, fantastic), each with its voice line.
// The controller shows the banner, sets it up and hides it again.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "games/colourchain/level/GameConfig.h"

inline namespace engine {
class SkeletonAnimation;
} // namespace engine

namespace ZMR {

class AnimCongratulationsText : public Component {
public:
    void Describe(Fields& f) override;

    // Plays the type's clip once on track 0, then its voice line; a value outside the four does nothing.
    void SetupCongratText(CongratTextType congratTextType);
    // The clip of a type, empty for a value outside the four.
    const std::string& AnimationName(CongratTextType congratTextType) const;
    // The voice line of a type: "sfx_Voice_Excellent" for Perfect; empty for a value outside the four.
    static std::string_view VoiceName(CongratTextType congratTextType);

private:
    void OnCreate() override;

    Ref<SkeletonAnimation> anim;
    std::string goodAnimationName = "good";
    std::string greatAnimationName = "great";
    std::string perfectAnimationName = "perfect";
    std::string fantasticAnimationName = "fantastic";
};

} // namespace ZMR
