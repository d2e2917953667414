// Fills its node's rect with a sprite, or without one with plain colour. In the world, a node that has no size
// shows the sprite at its native size.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

inline namespace engine {

class Image : public Graphic {
public:
    // Auto is sliced when the sprite has a border, and plain otherwise.
    enum class Type { Auto, Plain, Sliced, Tiled };
    // The side from which a partly filled image grows; the round ones start at `fillStart`.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { Change(sprite, value); }
    Type GetType() const { return type; }
    void SetType(Type value) { Change(type, value); }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    void SetFill(Fill value) { Change(fill, value); }

    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    void SetFlipX(bool value) { Change(flipX, value); }
    void SetFlipY(bool value) { Change(flipY, value); }
    bool KeepAspect() const { return keepAspect; }
    void SetKeepAspect(bool value) { Change(keepAspect, value); }

    // How many of the sprite's units make one of the node's: it scales borders, tiles and the native size.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    void SetPixelsPerUnit(float value) { Change(pixelsPerUnit, value); }
    Vec2 NativeSize() const;
    void SetNativeSize();

    Rect LocalRect() const override;
    Rect OpaqueRect() const override;
    void Describe(Fields& f) override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    // Where the sprite is drawn: the rect, or with `keepAspect` the part of it that has the sprite's shape.
    Rect SpriteArea() const;

    Sprite sprite;
    Type type = Type::Auto;
    Fill fill = Fill::Left;
    float fillAmount = 1;
    // Degrees clockwise from the top.
    float fillStart = 0;
    bool flipX = false;
    bool flipY = false;
    bool keepAspect = false;
    float pixelsPerUnit = 1;
};

} // namespace engine
