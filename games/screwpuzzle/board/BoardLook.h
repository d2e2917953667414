// How a stage's board is drawn and heard: a view beside each hole, screw, plate and plate hole, and two beside the
// board for what concerns them all. Each listens to its logic and answers with pictures, clips, sounds and haptics;
// the logic waits only for the screws' drops and asks the plates' view for their staged appearance.
#pragma once

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "games/screwpuzzle/board/StageBoard.h"
#include "games/screwpuzzle/rules/LayerDelays.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

// The views of every hole, screw, plate and plate hole of a built board.
void DressBoard(StageBoard& board, const ChildLevelConfig& record, const HZConfig& config);

class HoleUI : public Component {
public:
    void Bind(const Ref<Hole>& target);

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowLock(bool locked);

    Ref<Hole> hole;
    Ref<Node> sprite;
    Ref<Node> unlockBtn;
    Tween warnSeq;
};

class ScrewUI : public Component {
public:
    void Bind(const Ref<Screw>& target, const Ref<StageBoard>& board);

    static constexpr int highlightLayer = 20;
    static constexpr float k_fadeTime = 1;
    static constexpr float k_baseAssemblingAnimTime = 0.467f;
    static constexpr float k_baseLooseningAnimTime = 0.533f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StageStarted();
    void Loosen();
    void Translate(Vec2 oldPos);
    void AssembleLogic();
    void OnSkeletonEvent(const std::string& name);
    void Fade(bool in, std::function<void()> after);
    void SetUndo(Vec2 oldPos, bool isDestroyed);
    void ShowPicture(bool on);
    void ReleaseTrail();

    Ref<Screw> screw;
    Ref<StageBoard> manager;
    Ref<Node> picture;
    Ref<Image> pictureImage;
    Ref<SkeletonAnimation> skeletonAnim;
    // The flight's trail, while one flies.
    Ref<Particles> trail;
    bool isLastAssembleCorrect = true;
    int defaultLayer = 0;
};

class BlockUI : public Component {
public:
    void Bind(const Ref<Block>& target, const Ref<StageBoard>& board, const LevelBlockConfig& record,
              const HZConfig& config, int layers, int index);

private:
    void OnDestroy() override;
    void StageStarted();
    void Fallout();
    void Flash();
    void SetUndo(Vec2 oldPos, float oldRotation);

    Ref<Block> block;
    Ref<StageBoard> manager;
    Ref<Node> picture;
    Ref<Image> image;
    Vec3 scale{1};
};

class BlockHoleUI : public Component {
public:
    void Bind(const Ref<BlockHole>& target, const Ref<StageBoard>& board, int layers);

private:
    Ref<BlockHole> blockHole;
    Ref<StageBoard> manager;
    Ref<Node> displaying;
};

// The screws' sounds and haptics, and the ring on each screw that the unscrew booster may take.
class ScrewManagerUI : public Component {
public:
    void Bind(const Ref<StageBoard>& board);
    std::string assembleSfx = "hz-screw-in";
    std::string loosenSfx = "hz-screw-out";
    std::string incorrectSfx = "hz-screw-refused";

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnToggleScrewInteractMode(InputMode mode);
    void StopUnscrewParticles();

    Ref<StageBoard> board;
    std::vector<Ref<Particles>> unscrewBoosterParticles;
};

// The plates' staged appearance, the back layers first, and their sounds.
class BlockManagerRender : public Component {
public:
    void Bind(const Ref<StageBoard>& board, const ChildLevelConfig& record, bool firstStageOfLevel);
    float GetDelayStartTime(int layer) const { return delays.DelayOf(layer); }
    float GetTotoalStartTime() const { return delays.totalStartTime; }

    std::string blockCreateSfx = "hz-block-create";
    std::string blockFallSfx = "hz-block-fall";
    std::string blockHitSfx = "hz-block-hit";
    static constexpr float k_blockHitSfxDistTime = 0.1f;

private:
    LayerDelays delays;
    bool canPlayBlockHitSfx = true;
};

} // namespace HZ
