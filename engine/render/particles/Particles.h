// A particle effect, in the world or among the layers of a canvas. Its commands reach the effects below its node too.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/particles/ParticleSettings.h"

inline namespace engine {

struct Particle {
    // In the node's space, or in the world's for an effect in world space.
    Vec3 position{0};
    // In the space that it lives in; only an effect in world space, tilted out of the xy plane, moves in z.
    Vec3 velocity{0};
    Vec3 drift{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    Color color{1, 1, 1, 1};
    std::size_t sprite = 0;
};

class Particles : public Graphic {
public:
    // Starts from the beginning, unless it is emitting already.
    void Play();
    // Ends the emission; the particles live out their time.
    void Stop();
    void Clear();
    void StopAndClear();
    void Restart();
    // Stops, and ends every particle within that many seconds.
    void FadeOut(float within);
    // Runs that far ahead at once.
    void Simulate(float seconds);

    // These concern this effect alone.
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    std::span<Particle> Live() { return particles; }

    // Whether it or an effect below it is emitting or has particles.
    bool IsAlive() const;

    void Describe(Fields& f) override;

    ParticleSettings settings;

private:
    void OnAfterLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void BuildMesh(Mesh& mesh) override;
    bool MeshInWorldSpace() const override { return settings.worldSpace; }

    std::vector<Ref<Particles>> Family() const;
    int MostAtOnce() const;
    bool IsBusy() const { return emitting || !particles.empty(); }
    void Begin();
    void Advance(float seconds);
    void Step(float seconds);
    void EmitDue(float seconds);
    void EmitTrail();
    void Spawn(Vec3 worldOrigin);
    void Move(Particle& particle, float seconds, float unit) const;
    void AddQuad(Mesh& mesh, const Particle& particle, float unit) const;
    float Unit() const;
    // What takes the xy plane to the plane that the emitter faces: none in its own space, and none for one turned
    // only about z, so that a flat effect stays as it was, and none for one that faces the camera.
    Quat Tilt() const;
    void Finish();

    std::vector<Particle> particles;
    bool emitting = false;
    bool awaitingEnd = false;
    // Within the current round; negative during the delay.
    float roundTime = 0;
    float noiseTime = 0;
    float owed = 0;
    std::optional<Vec3> lastPosition;
    Quat tilt{1, 0, 0, 0};
};

} // namespace engine
