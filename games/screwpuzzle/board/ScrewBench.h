// The workbench "ScrewBench": any shipped stage on the game's board and physics, played by tapping a screw to lift
// it and a free hole to put it in. N and P go to the next and the previous stage; a cleared stage goes on by itself.
#pragma once

#include "engine/text/Label.h"
#include "games/screwpuzzle/board/StageBoard.h"

namespace HZ {

class ScrewBench : public Component {
public:
    void Describe(Fields& f) override;

    // The stage on the bench, from 1.
    int level = 1;
    int stage = 1;
    Ref<Label> caption;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Load();
    void Tap(Vec2 point);
    void Next(int by);

    Ref<Node> root;
    Ref<StageBoard> board;
    float clearedFor = 0;
};

} // namespace HZ
