// One tube on the board: draws its model's layers through the liquid material, its hidden marks and its blockers,
// and lifts when selected. The manager owns the rules (rules/Board.h); this draws what they say.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Line.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "games/watersort/rules/TubeModel.h"
#include "games/watersort/tubes/TubeEffects.h"

namespace CoreKavo {

class WaterSortConfig;

class TubeController : public Component {
public:
    void Describe(Fields& f) override;

    int Id() const { return id; }
    // Names the node "Tube_N" for taps and the driver.
    void SetId(int tubeId);
    // Draws the layers and blockers of the tube in the palette.
    void Show(const TubeModel& tube, const WaterSortConfig* config, int paletteId);
    void SetSelected(bool selected);
    bool IsSelected() const { return selected; }
    // Where the tube stands at rest; the manager's layout sets it.
    void SetHome(Vec3 home);
    Vec3 Home() const { return home; }
    // A refused tap: 2 x shakeLoop swings of shakeAngle degrees, timeShake / 4 each; nothing while it shakes.
    void Shake();
    bool IsShaking() const { return isShaking; }
    // The world point of the tube's mouth, as it stands now.
    Vec3 Mouth() const;
    // The stream from this tube's mouth into the target, in the colour poured; Hide takes it away.
    void ShowStream(const TubeController& target, Color color);
    void HideStream();
    // The cash of a combo hit rises over the tube and fades.
    void PopCash(int64_t cash);
    // Null when the template has none.
    Ref<TubeSFX> SFX() const { return Get<TubeSFX>(); }
    Ref<TubeVFX> VFX() const { return Get<TubeVFX>(); }

    float shakeAngle = 15;
    float timeShake = 0.2f;
    int shakeLoop = 4;

    Ref<Line> pourStream;
    // Closes a completed tube.
    Ref<Node> cap;
    Ref<Node> cashPop;
    Ref<Label> cashText;

private:
    bool isShaking = false;
    Tween motion;
    int id = 0;
    bool selected = false;
    Vec3 home{0};
};

} // namespace CoreKavo
