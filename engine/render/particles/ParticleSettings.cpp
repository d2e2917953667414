/*
 * Registers the particle settings with content: each Describe ties field names to members, and the
 * codec lets a Spread be read and written through the codec of Vec2. A Spread stays a range here
 * and becomes a number only when Draw is called, so one settings object can serve many particles.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

inline namespace engine {

float Spread::Draw() const {
    // Equal ends return at once, so a fixed value takes nothing from the shared effects stream and
    // leaves the other draws as they were.
    return least == most ? least : Random::Effects().Range(least, most);
}

void Codec<Spread>::Read(Spread& field, const Value& value, Reader& reader) {
    Vec2 ends(0);
    // The Vec2 codec decides which forms content may use; x becomes the least and y the most, with
    // no sorting of the two.
    Codec<Vec2>::Read(ends, value, reader);
    field = {ends.x, ends.y};
}

Value Codec<Spread>::Write(const Spread& field) {
    // A fixed value is handed on as a pair too, 2 as (2, 2).
    return ToValue(Vec2(field.least, field.most));
}

void ParticleSettings::Burst::Describe(Fields& f) {
    f.Optional("time", time);
    // A burst may leave out its time and then fires at 0, but it must give a count.
    f.Required("count", count);
}

void ParticleSettings::Describe(Fields& f) {
    f.Optional("duration", duration);
    f.Optional("delay", delay);
    f.Optional("looping", looping);
    f.Optional("prewarm", prewarm);
    f.Optional("playOnEnable", playOnEnable);
    f.Optional("unscaledTime", unscaledTime);
    f.Optional("worldSpace", worldSpace);
    f.Optional("faceCamera", faceCamera);
    f.Optional("stopAction", stopAction);
    f.Optional("maxParticles", maxParticles);
    f.Optional("rate", rate);
    f.Optional("rateOverDistance", rateOverDistance);
    f.Optional("bursts", bursts);
    f.Optional("shape", shape);
    f.Optional("shapeSize", shapeSize);
    f.Optional("shapeRotation", shapeRotation);
    f.Optional("lifetime", lifetime);
    f.Optional("speed", speed);
    f.Optional("direction", direction);
    f.Optional("velocityX", velocityX);
    f.Optional("velocityY", velocityY);
    f.Optional("gravity", gravity);
    f.Optional("drag", drag);
    f.Optional("noiseStrength", noiseStrength);
    f.Optional("noiseFrequency", noiseFrequency);
    f.Optional("noiseScroll", noiseScroll);
    f.Optional("sprites", sprites);
    f.Optional("colors", colors);
    f.Optional("size", size);
    f.Optional("rotation", rotation);
    f.Optional("spin", spin);
    f.Optional("tumble", tumble);
    f.Optional("alignToVelocity", alignToVelocity);
    f.Optional("colorOverLife", colorOverLife);
    f.Optional("alphaOverLife", alphaOverLife);
    f.Optional("sizeOverLife", sizeOverLife);
}

} // namespace engine
