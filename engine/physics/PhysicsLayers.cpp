/*
 * Holds one mask of layers per layer. SetCollide writes both rows, so the table stays symmetric
 * and Collide needs to read only one.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

inline namespace engine {
namespace {

std::array<LayerMask, LayerMask::LayerCount> matrix{};
int revision = 0;

bool InRange(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

} // namespace

bool PhysicsLayers::Collide(int a, int b) {
    return InRange(a) && InRange(b) && matrix[static_cast<size_t>(a)].Contains(b);
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
    // Layers out of range are ignored here and collide with nothing elsewhere.
    if (!InRange(a) || !InRange(b)) return;
    const auto set = [collide](LayerMask& mask, int layer) {
        // Turning off 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
        mask.bits = collide ? mask.bits | 1u << layer : mask.bits & ~(1u << layer);
    };
    set(matrix[static_cast<size_t>(a)], b);
    set(matrix[static_cast<size_t>(b)], a);
    ++revision;
}

LayerMask PhysicsLayers::CollidingWith(int layer) {
    return InRange(layer) ? matrix[static_cast<size_t>(layer)] : LayerMask{0};
}

int PhysicsLayers::Revision() {
    return revision;
}

} // namespace engine
