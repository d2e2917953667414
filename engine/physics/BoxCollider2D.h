/*
 * Keeps a 2D box's size private, so that other code changes it through SetSize, which refits the
 * collider when the value differs.
 */
#pragma once

#include "engine/physics/Collider2D.h"

inline namespace engine {

// A rectangle about the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

    void Describe(Fields& f) override;
    void BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

private:
    Vec2 size{1};
};

} // namespace engine
