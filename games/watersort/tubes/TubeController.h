// One tube on the board: draws its model's layers through the liquid material, its hidden marks and its blockers,
// and lifts when selected. The manager owns the rules (rules/Board.h); this draws what they say.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "games/watersort/combo/CollectCashInTube.h"
#include "games/watersort/rules/TubeModel.h"
#include "games/watersort/tubes/TubeBlockers.h"
#include "games/watersort/tubes/TubeEffects.h"
#include "games/watersort/tubes/TubeModelHandler.h"

namespace zelto {
class HapticSource;
} // namespace zelto

namespace CoreKavo {

class WaterSortConfig;

class TubeController : public Component {
public:
    void Describe(Fields& f) override;

    int Id() const { return id; }
    // Names the node "Tube_N" for taps and the driver.
    void SetId(int tubeId);
    // Draws a freshly built tube in the palette: its layers, marks and top, the cap open.
    void Setup(const TubeModel& tube, const WaterSortConfig* config, int paletteId);
    // Draws the layers of the tube as they stand; a hidden layer that has come to light fades in. The blockers keep
    // what the calls below gave them.
    void Show(const TubeModel& tube, const WaterSortConfig* config, int paletteId);
    // The bubbles of a full tube that is not complete.
    void CheckBubbleEffect(const TubeModel& tube);
    // The liquid's look and the cap; null when the template has none.
    Ref<TubeModelHandler> ModelHandler() const;

    // Blockers. A freshly built tube: no cover, then its cover, ice lock, keys and chain.
    void SetUpBlockers(const TubeModel& tube, const WaterSortConfig* config, int paletteId);
    // Each key object hidden; those of key layers shown, each with the tube's key look; the chain when chained.
    void SetKeys(const TubeModel& tube);
    // Null past the template's key objects.
    Ref<TubeKeyController> GetObjectKey(int index) const;
    // Opens this tube's chain with a copy of the releasing tube's key, which belongs to `board`.
    void DoOpenChain(const Ref<TubeKeyController>& objKey, const NodeRef& board, std::function<void()> onComplete);
    // The cover takes the colour that lifts it; a colour the palette lacks leaves it as it is.
    void SetColorCoverRequire(const ColorLiquidConfig* colour);
    void SetCoverDefault();
    void SetUncoverDefault();
    // Lifts the cover with its tick in 2 s, then `onComplete`; with `uncover` false the cover rests again instead.
    void DoUncoverTube(bool uncover, std::function<void()> onComplete);
    void SetLockTube(bool enable);
    // The ice lock breaks.
    void DoUnlockTube();
    // Raised or lowered, with its sound; without `move` only the state changes, as when a pour takes the tube.
    void SetSelected(bool selected, bool move = true);
    // The tube's place among the board's drawings, over all it holds: raised and pouring tubes draw in front.
    void SetDrawOrder(int order);
    bool IsSelected() const { return selected; }
    // Where the tube stands at rest; the manager's layout sets it.
    void SetHome(Vec3 home);
    Vec3 Home() const { return home; }
    // A refused tap: the model's shake; nothing while it shakes or is selected.
    void Shake();
    bool IsShaking() const { return isShaking; }
    // A pour into this tube starts: the splash, and no bubbles.
    void AddReceivedEffect();
    // The stream into this tube goes.
    void HideStream();
    // The cash of a combo hit, in thousands, rises over the tube with the paying tier's icon and fades.
    void PopCash(int64_t cash, const Sprite* icon);
    // Null when the template has none.
    Ref<TubeSFX> SFX() const { return Get<TubeSFX>(); }
    Ref<TubeVFX> VFX() const { return Get<TubeVFX>(); }

    // The pour out of this tube under way; the manager fills it before the first step.
    PouringData pouringData;

    // A pulse under the finger when the tube completes; may be absent.
    Ref<zelto::HapticSource> haptic;
    Ref<CollectCashInTube> comboEffect;

    Ref<Node> objCover;
    Ref<Node> objTick;
    // Its parent is what shrinks as the cover lifts.
    Ref<Image> srCover;
    Ref<SkeletonAnimation> skeletonCover;
    std::string idleKey = "idle";
    std::string moveKey = "move";
    Ref<Node> objIceLock;
    Ref<Particles> fxIceLock;
    // One per layer position, bottom first.
    std::vector<Ref<TubeKeyController>> keysControl;
    Ref<TubeChainController> chainControl;

private:
    // Which positions were drawn hidden, so that a reveal fades.
    std::vector<bool> hiddenShown;
    bool isShaking = false;
    Tween currentSeqCover;
    int id = 0;
    bool selected = false;
    Vec3 home{0};
};

} // namespace CoreKavo
