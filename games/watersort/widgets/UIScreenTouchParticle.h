// A small burst wherever the screen is pressed: copies of a hidden effect, kept for reuse, each shown for `duration`
// seconds of game time at the press, one press a frame. The press itself is the app's, told to the modes as every
// other mode's is.
#pragma once

#include <string>
#include <vector>

#include "app/shell/widgets/ClickEffectSpawner.h"

inline namespace engine {
class Camera;
class Particles;
} // namespace engine

namespace CoreKavo {

class UIScreenTouchParticle : public ClickEffectSpawner {
public:
    void Describe(Fields& f) override;

    // The camera named `cameraName`; looked up again on each press until one is found.
    Ref<Camera> UICamera();
    // How many copies have been made so far.
    int PoolSize() const { return static_cast<int>(pool.size()); }
    void SpawnAt(Vec2 screenPos) override;

protected:
    void OnStart() override;
    virtual void ReturnToPool(const Ref<Particles>& effect, float delay);
    // The first copy at rest, or a new one.
    virtual Ref<Particles> GetFromPool();

private:
    std::string cameraName = "UICamera";
    Ref<Particles> clickEffectPrefab;
    float duration = 0.5f;
    std::vector<Ref<Particles>> pool;
    Ref<Camera> uiCamera;
};

} // namespace CoreKavo
