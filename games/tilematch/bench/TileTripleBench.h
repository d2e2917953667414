// The workbench "TileTriple": the triple mode's world and in-game view with plain stand-ins for its shell. It starts
// a level at once; a full tray or a time-up asks "Continue" or "Give up", and a win goes on to the next level.
#pragma once

#include <string>

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

namespace Match3 {

class TileTripleBench : public Component {
public:
    void Describe(Fields& f) override;

    void OnContinue();
    void OnGiveUp();
    // What the stand-in shell does.
    void AskToContinue(const std::string& loseCause, const std::string& title);
    void SetMask(bool on);
    void Restart();

    Ref<Node> choice;
    Ref<Label> choiceTitle;
    Ref<Node> mask;
    // The level to begin at, when the player's level is still 1.
    int firstLevel = 1;

private:
    void OnStart() override;
    void OnDestroy() override;

    std::string loseCause;
};

} // namespace Match3
