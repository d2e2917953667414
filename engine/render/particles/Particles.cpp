/*
 * Runs a particle effect: the late update adds trail particles for the distance moved, then cuts
 * the elapsed time into short steps that move the living, drop the expired and emit what the rate
 * and the bursts owe. Particles keep their place in the node's space or the world's, and BuildMesh
 * turns each into a quad from its age, so changes to the list mark the mesh dirty. Commands such
 * as Play and Stop go through Family, while emitting and stepping concern one effect. The stop
 * action waits until nothing in the family is alive.
 */
#include "engine/render/particles/Particles.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Particles);

namespace {

// Advance splits longer times into steps no longer than this, so that motion and emission stay
// even after a slow frame.
constexpr float LongestStep = 1.0f / 30;
// Also the floor for a particle's lifetime, which AddQuad divides by.
constexpr float ShortestRound = 0.01f;
constexpr float FullTurn = 360;
// Keeps the two axes of the noise from moving together.
constexpr Vec2 SecondNoise{31.4f, 47.1f};

Vec2 Heading(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

Vec2 PlaceInShape(const ParticleSettings& settings, Vec2 outward) {
    using Shape = ParticleSettings::Shape;
    // The shape's size is its full width and height, hence the halves; unequal sides make an
    // ellipse.
    RandomStream& random = Random::Effects();
    switch (settings.shape) {
        case Shape::Circle:
            // The square root spreads particles evenly over the area: a draw of 0.25 gives half
            // the radius, and the circle within that holds a quarter of the area.
            return outward * std::sqrt(random.Unit()) * settings.shapeSize / 2.0f;
        case Shape::Ring:
            return outward * settings.shapeSize / 2.0f;
        case Shape::Rectangle:
            return (Vec2{random.Unit(), random.Unit()} - 0.5f) * settings.shapeSize;
        case Shape::Point:
            break;
    }
    return Vec2(0);
}

} // namespace

void Particles::Play() {
    // An effect that is still emitting keeps its round; Begin would set its clock back.
    for (const Ref<Particles>& effect : Family())
        if (!effect->emitting) effect->Begin();
}

void Particles::Stop() {
    // awaitingEnd stays set, so the stop action still follows once the last particle is gone.
    for (const Ref<Particles>& effect : Family()) effect->emitting = false;
}

void Particles::Clear() {
    for (const Ref<Particles>& effect : Family()) {
        effect->particles.clear();
        effect->SetMeshDirty();
    }
}

void Particles::StopAndClear() {
    Stop();
    Clear();
}

void Particles::Restart() {
    // Stopping comes first because Play passes over effects that are still emitting.
    StopAndClear();
    Play();
}

void Particles::FadeOut(float within) {
    Stop();
    for (const Ref<Particles>& effect : Family()) {
        for (Particle& particle : effect->particles) {
            // Hurries the rest of its life, so that its colour and size go on from where they are.
            const float hurry = std::min(1.0f, within / (particle.lifetime - particle.age));
            // Age and lifetime shrink alike, which keeps their ratio. At age 1 of 3 with 0.5 to
            // go, hurry is 0.25, giving 0.25 of 0.75: still a third through, with 0.5 left.
            particle.age *= hurry;
            particle.lifetime *= hurry;
        }
        // Fading within 0 seconds makes the lifetimes 0, and those particles must go before
        // AddQuad divides by them.
        std::erase_if(effect->particles, [](const Particle& particle) { return particle.lifetime <= 0; });
        effect->SetMeshDirty();
    }
}

void Particles::Simulate(float seconds) {
    for (const Ref<Particles>& effect : Family()) effect->Advance(seconds);
}

void Particles::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(GetNode().Position());
}

bool Particles::IsAlive() const {
    return std::ranges::any_of(Family(), [](const Ref<Particles>& effect) { return effect->IsBusy(); });
}

// An effect takes its room when it is made, a pooled copy too, so that its first play grows nothing: pools make their
// copies before they are needed, and an effect that first plays in the middle of a game would count as growth.
void Particles::OnAfterLoad() {
    Graphic::OnAfterLoad();
    const int most = MostAtOnce();
    particles.reserve(static_cast<std::size_t>(most));
    // Each sprite may lie on a page of its own, and quads of one page next to each other share a part.
    const std::size_t pages = std::max<std::size_t>(1, settings.sprites.size());
    // Parts can't outnumber quads, so a long sprite list with few particles reserves only one part
    // for each particle.
    ReserveMesh(static_cast<std::size_t>(most), std::min(pages, static_cast<std::size_t>(most)));
}

void Particles::OnEnable() {
    if (settings.playOnEnable) Begin();
}

void Particles::OnDisable() {
    // Clearing awaitingEnd as well means that disabling an effect from outside doesn't set off its
    // stop action later.
    emitting = false;
    awaitingEnd = false;
    particles.clear();
    SetMeshDirty();
}

void Particles::OnLateUpdate() {
    // The trail comes before the step, so its new particles already age and move in this update.
    if (emitting) EmitTrail();
    if (IsBusy()) Advance(settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // The effect's own state is checked first, which spares the walk through the family while it
    // is busy.
    if (awaitingEnd && !IsBusy() && !IsAlive()) Finish();
}

// What its bursts and its rate can keep alive together. A trail's count follows how far it moves, so it takes its most.
// Emit called from outside may go past this; the particles then grow as they always did.
int Particles::MostAtOnce() const {
    // For example, a looping effect with a round of 1, lifetimes up to 2, a rate of 10 and one
    // burst of 5 has 3 rounds overlapping: 15 from bursts and 21 by rate make 36.
    if (settings.rateOverDistance > 0) return settings.maxParticles;
    const float longest = std::max({settings.lifetime.least, settings.lifetime.most, ShortestRound});
    const float round = std::max(settings.duration, ShortestRound);
    // A looping effect's particles outlive their round; a round's bursts meet those of the rounds still alive.
    const int rounds = settings.looping ? CeilToInt(longest / round) + 1 : 1;
    int bursts = 0;
    for (const ParticleSettings::Burst& burst : settings.bursts) bursts += std::max(0, burst.count);
    const float emitting = settings.looping ? longest : std::min(round, longest);
    const int byRate = settings.rate > 0 ? CeilToInt(settings.rate * emitting) + 1 : 0;
    return std::clamp(bursts * rounds + byRate, 0, settings.maxParticles);
}

std::vector<Ref<Particles>> Particles::Family() const {
    return GetNode().GetAllInChildren<Particles>();
}

void Particles::Begin() {
    emitting = true;
    awaitingEnd = settings.stopAction != ParticleSettings::StopAction::None;
    // Counting up from minus the delay lets EmitDue wait without a timer of its own. Living
    // particles are left alone.
    roundTime = -settings.delay;
    owed = 0;
    lastPosition.reset();
    if (settings.prewarm && settings.looping)
        Advance(settings.delay + std::max(settings.duration, settings.lifetime.most));
}

void Particles::Advance(float seconds) {
    // 0.05 seconds become two steps of 0.025; 0 seconds give no step, so the division in the loop
    // never meets a zero.
    const int steps = CeilToInt(seconds / LongestStep);
    for (int step = 0; step < steps; ++step) Step(seconds / static_cast<float>(steps));
}

void Particles::Step(float seconds) {
    noiseTime += settings.noiseScroll * seconds;
    const float unit = Unit();
    for (Particle& particle : particles) Move(particle, seconds, unit);
    // Expired particles leave before new ones are emitted, which frees their room under
    // maxParticles. The new ones start at age 0 after the others have moved.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) EmitDue(seconds);
    SetMeshDirty();
}

void Particles::EmitDue(float seconds) {
    const float duration = std::max(settings.duration, ShortestRound);
    float from = roundTime;
    roundTime += seconds;
    // Each pass covers the part of this step that lies in one round. A very short round can end
    // several times within a step, so the loop goes on until the time left falls inside a round.
    while (true) {
        const float to = std::min(roundTime, duration);
        // The maximum with 0 leaves out the delay, when the round's time is negative.
        owed += settings.rate * std::max(0.0f, to - std::max(from, 0.0f));
        // The window includes its start but not its end, so a burst on the border of two steps
        // fires once, and one at or after the duration doesn't fire.
        for (const ParticleSettings::Burst& burst : settings.bursts)
            if (burst.time >= from && burst.time < to) Emit(burst.count);
        if (roundTime < duration) break;
        emitting = settings.looping;
        if (!emitting) break;
        from = 0;
        roundTime -= duration;
    }
    // The fraction carries over: a rate of 20 over steps of 0.025 owes 0.5 each time, so every
    // second step emits one. This runs after the last round too, so its final share is still paid.
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);
}

void Particles::EmitTrail() {
    if (settings.rateOverDistance <= 0) return;
    const Vec3 position = GetNode().Position();
    const float spacing = std::abs(GetNode().WorldScale().x) / settings.rateOverDistance;
    // The first call after Begin only notes the place, so a node that moved while idle leaves no
    // trail. A node scaled to 0 has no spacing to divide by.
    if (!lastPosition || spacing <= 0) {
        lastPosition = position;
        return;
    }
    const float distance = glm::distance(*lastPosition, position);
    // With a spacing of 0.25, a move of 0.6 gives two particles, one halfway and one at the new
    // place.
    const int count = std::min(FloorToInt(distance / spacing), settings.maxParticles);
    for (int i = 1; i <= count; ++i)
        Spawn(Lerp(*lastPosition, position, static_cast<float>(i) / static_cast<float>(count)));
    // Without a particle the old place is kept, so slow moves add up until they reach the spacing.
    if (count > 0) lastPosition = position;
}

void Particles::Spawn(Vec3 worldOrigin) {
    if (Count(particles) >= settings.maxParticles) return;
    RandomStream& random = Random::Effects();
    // Place and heading share this direction, so that a particle from a ring or circle flies
    // straight away from the centre.
    const Vec2 outward = Heading(random.Range(0.0f, FullTurn));
    Vec3 position(PlaceInShape(settings, outward), 0);
    Vec3 heading(settings.direction ? Heading(settings.direction->Draw()) : outward, 0);
    if (settings.shapeRotation != Vec3(0)) {
        const Quat turn = FromEuler(settings.shapeRotation);
        position = turn * position;
        heading = turn * heading;
    }
    if (settings.worldSpace) {
        // The 0 in w drops the matrix's translation, since worldOrigin already gives the place;
        // along a trail that differs from where the node is now.
        position = worldOrigin + Vec3(GetNode().WorldMatrix() * Vec4(position, 0));
        // Only the rotation is applied, as Move brings in the scale through unit and would
        // otherwise count it twice.
        heading = GetNode().Rotation() * heading;
    }
    particles.push_back({
        .position = position,
        .velocity = heading * settings.speed.Draw(),
        .drift = {settings.velocityX.Draw(), settings.velocityY.Draw(), 0},
        .lifetime = std::max(settings.lifetime.Draw(), ShortestRound),
        .size = settings.size.Draw(),
        .rotation = settings.rotation.Draw(),
        .spin = settings.spin.Draw(),
        .tumble = settings.tumble.Draw(),
        .color = settings.colors.empty() ? Color::White() : settings.colors[random.Index(settings.colors.size())],
        .sprite = random.Index(settings.sprites.size()),
    });
    SetMeshDirty();
}

void Particles::Move(Particle& particle, float seconds, float unit) const {
    particle.age += seconds;
    particle.velocity.y -= settings.gravity * seconds;
    // Dividing, rather than subtracting a share, means that a strong drag slows a particle without
    // reversing it. The drift is kept apart and feels neither drag nor gravity.
    particle.velocity /= 1 + settings.drag * seconds;
    Vec3 velocity = particle.velocity + particle.drift;
    if (settings.noiseStrength != 0 && unit > 0) {
        // Dividing by unit makes the noise pattern grow with the node, and the check above keeps a
        // scale of 0 out of it.
        const Vec2 place = Vec2(particle.position) / unit * settings.noiseFrequency + noiseTime;
        velocity += Vec3(glm::perlin(place), glm::perlin(place + SecondNoise), 0) * settings.noiseStrength;
    }
    particle.position += velocity * (seconds * unit);
}

void Particles::BuildMesh(Mesh& mesh) {
    const float unit = Unit();
    // Kept in a field so that the quads of one build share a single calculation.
    tilt = Tilt();
    for (const Particle& particle : particles) AddQuad(mesh, particle, unit);
}

Quat Particles::Tilt() const {
    if (!settings.worldSpace || settings.faceCamera) return {1, 0, 0, 0};
    const Vec3 facing = GetNode().Rotation() * Vec3(0, 0, 1);
    if (glm::dot(facing, Vec3(0, 0, 1)) > 0.9999f) return {1, 0, 0, 0};
    // Facing straight backwards leaves the shortest turn without a definite axis, so a half turn
    // about y is chosen.
    if (glm::dot(facing, Vec3(0, 0, 1)) < -0.9999f) return glm::angleAxis(Pi, Vec3(0, 1, 0));
    return glm::rotation(Vec3(0, 0, 1), facing);
}

void Particles::AddQuad(Mesh& mesh, const Particle& particle, float unit) const {
    static const Sprite square;
    // The index was drawn at spawn, so it is checked against the list as it is now; without a
    // match the plain square is drawn.
    const Sprite& sprite = particle.sprite < settings.sprites.size() ? settings.sprites[particle.sprite] : square;
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * settings.colorOverLife.At(life, Color::White());
    color.a *= settings.alphaOverLife.At(life, 1);

    float angle = particle.rotation + particle.spin * particle.age;
    // Taken back into the untilted plane, where the quad's angle is measured.
    const Vec3 velocity = glm::inverse(tilt) * (particle.velocity + particle.drift);
    if (settings.alignToVelocity) angle += std::atan2(velocity.y, velocity.x) * RadiansToDegrees;
    const Vec2 right = Heading(angle) * (particle.size * unit * settings.sizeOverLife.At(life, 1));
    const float tallness = sprite ? sprite.Size().y / sprite.Size().x : 1;
    // The cosine squeezes the height as if the quad turned about its width: with a tumble of 1 it
    // is edge-on at 0.25 seconds and upside down at 0.5.
    const Vec2 up = Vec2(-right.y, right.x) * (tallness * std::cos(2 * Pi * particle.tumble * particle.age));

    const auto corner = [&, tint = Color32::From(color)](Vec2 at) {
        return Vertex{.position = particle.position + tilt * Vec3(right * (at.x - 0.5f) + up * (at.y - 0.5f), 0),
                      .uv = sprite ? sprite.Uv(at) : at,
                      .color = tint,
                      .params = {at, 1, 1}};
    };
    mesh.Use(sprite ? sprite.Page() : nullptr);
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

// The length of one of the node's units in the space that the particles live in.
float Particles::Unit() const {
    return settings.worldSpace ? std::abs(GetNode().WorldScale().x) : 1;
}

void Particles::Finish() {
    // Cleared first, so that the action runs once for each Begin. That sets the flag only for a
    // real action, so whatever isn't Destroy is Deactivate.
    awaitingEnd = false;
    if (settings.stopAction == ParticleSettings::StopAction::Destroy)
        GetNode().Destroy();
    else
        GetNode().SetActive(false);
}

void Particles::Describe(Fields& f) {
    Graphic::Describe(f);
    settings.Describe(f);
    f.Action("Play", &Particles::Play);
    f.Action("Stop", &Particles::Stop);
    f.Action("Restart", &Particles::Restart);
}

} // namespace engine
