// The combo star beside the score: it comes in at a combo of two, breathes while the combo runs, bursts with small
// stars on a combo's shake, and leaves when the combo ends.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

class StarScoreEffect : public Component {
public:
    void Describe(Fields& f) override;

    void StartCombo();
    void StartLoop();
    void EndCombo();
    void PlayStrongEffect(float strongDuration);
    void PlaySmallStarsBurst(float hitTime);
    void ResetDOTWeen();

private:
    void OnCreate() override;

    Ref<Image> mainStarImg;
    Ref<Image> roundStarImg;
    std::vector<Ref<Image>> smallStars;
    float duration = 0.2f;
    float initScale = 1;
    float targetScale = 1.2f;
    Vec3 originScale{1, 1, 1};
    Tween loopTween;
};

} // namespace tevrinquass
