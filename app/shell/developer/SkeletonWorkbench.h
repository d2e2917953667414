// The scene "Skeleton": a title, a play button and a character, each a skeleton of drawn parts, with their events.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/text/Label.h"

class SkeletonWorkbench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    void PlayTitle();
    void PushButton();
    void TeaseCharacter();
    void ToggleSpeed();
    void FadeTitle();
    void Listen(const Ref<SkeletonAnimation>& skeleton, const std::string& who);
    void Note(const std::string& line);
    void PlayIdle();

    Ref<SkeletonAnimation> title;
    Ref<SkeletonAnimation> button;
    Ref<SkeletonAnimation> character;
    std::vector<std::string> idles;
    std::vector<std::string> funny;
    Ref<Label> log;
    Ref<Label> speedText;

    std::deque<std::string> lines;
    float speed = 1;
    int teases = 0;
};
