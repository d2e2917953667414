// A small burst wherever the screen is pressed: copies of a hidden effect, kept for reuse, each shown for `duration`
// seconds of game time at the press, one press a frame.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {
class Camera;
class Particles;
} // namespace engine

namespace CoreKavo {

class UIScreenTouchParticle : public Component {
public:
    void Describe(Fields& f) override;

    // The camera named `cameraName`; looked up again on each press until one is found.
    Ref<Camera> UICamera();
    // How many copies have been made so far.
    int PoolSize() const { return static_cast<int>(pool.size()); }
    virtual void SpawnAt(Vec2 screenPos);

protected:
    void OnStart() override;
    void OnUpdate() override;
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
