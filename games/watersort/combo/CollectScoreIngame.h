// The level screen's score counter: each combo hit sends its points flying from the completed tube in a few icons,
// which bump the counter as they land. A combo's end sets it back to 0.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

inline namespace engine {
class Label;
}

namespace CoreKavo {

struct ComboRuntimeData;

class CollectScoreIngame : public Component {
public:
    void Describe(Fields& f) override;

    // Flies that many points from a world position, in at most maxFlyCount icons; nothing for none.
    void OnCollectScore(int totalScore, Vec3 fromWorld);
    void SetScoreInit(int value);
    void AddScore(int value);
    void RefreshText();
    int CurrentScore() const { return currentScore; }

    // How many icons fly, the points each carries, and what the last carries on top.
    struct Split {
        int flyCount = 0;
        int scorePerFly = 0;
        int remainder = 0;
    };
    static Split SplitScore(int totalScore, int maxFlyCount);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnComboUpdated(const ComboRuntimeData& data);
    Routine Spawn(Split split, Vec3 fromWorld);
    void FlyOne(int points, Vec3 fromWorld);

    Ref<Label> scoreText;
    Ref<Node> toFly;
    Template<> scorePrefab;
    float flyDuration = 1;
    float curveHeight = 1.5f;
    float spawnDelay = 0.1f;
    Ease flyEase = Ease::InOutSine;
    float bumpScale = 1.1f;
    float bumpDuration = 0.12f;
    Ease bumpEase = Ease::OutBounce;
    int maxFlyCount = 20;
    int currentScore = 0;
    bool subscribed = false;
};

} // namespace CoreKavo
