#pragma once

#include "engine/physics/Collider2D.h"

inline namespace engine {

// A circle about the offset; under an uneven scale it takes the larger axis.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    void Describe(Fields& f) override;
    void BuildShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;

private:
    float radius = 0.5f;
};

} // namespace engine
