/*
 * Maps a praise type to a clip and a voice line and plays both. SetupCongratText is the entry
 * point, and the two lookups each give an empty name for a value outside the enum's four cases,
 * which is how such a value is turned away. The clip names can be replaced by the scene, while the
 * voice names are fixed here.
 */
#include "games/colourchain/fx/AnimCongratulationsText.h"

#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/sound/SoundManager.h"

namespace ZMR {

REGISTER_CLASS(AnimCongratulationsText);

void AnimCongratulationsText::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("anim", anim);
    f.Optional("goodAnimationName", goodAnimationName);
    f.Optional("greatAnimationName", greatAnimationName);
    f.Optional("perfectAnimationName", perfectAnimationName);
    f.Optional("fantasticAnimationName", fantasticAnimationName);
}

void AnimCongratulationsText::OnCreate() {
    // The banner's own clips, unless the scene names another graphic.
    if (!anim) anim = GetNode().Get<SkeletonAnimation>();
}

const std::string& AnimCongratulationsText::AnimationName(CongratTextType congratTextType) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string none;
    switch (congratTextType) {
        case CongratTextType::Good:
            return goodAnimationName;
        case CongratTextType::Great:
            return greatAnimationName;
        case CongratTextType::Perfect:
            return perfectAnimationName;
        case CongratTextType::Fantastic:
            return fantasticAnimationName;
    }
    return none;
}

std::string_view AnimCongratulationsText::VoiceName(CongratTextType congratTextType) {
    switch (congratTextType) {
        case CongratTextType::Good:
            return "sfx_Voice_Good";
        case CongratTextType::Great:
            return "sfx_Voice_Great";
        case CongratTextType::Perfect:
            return "sfx_Voice_Excellent";
        case CongratTextType::Fantastic:
            return "sfx_Voice_Fantastic";
    }
    return {};
}

void AnimCongratulationsText::SetupCongratText(CongratTextType congratTextType) {
    // The voice name doubles as the test for a known type, so an unknown one stops here before
    // anything plays.
    const std::string_view voice = VoiceName(congratTextType);
    if (voice.empty()) return;
    // Without an animation only the clip is skipped; the voice line still plays.
    if (anim) anim->SetAnimation(0, AnimationName(congratTextType), false);
    SoundManager::PlayOneShot(voice);
}

} // namespace ZMR
