// A component whose colour or alpha the tweens and clips can reach, though it lives on a higher floor than they do.
#pragma once

#include "engine/core/maths/Color.h"

inline namespace engine {

class Tinted {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

protected:
    ~Tinted() = default;
};

} // namespace engine
