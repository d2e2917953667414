// Parts of a scene that belong to one mode, and are switched with it.
#pragma once

#include "app/shell/modes/GameModeEnum.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Camera;
class Light;
} // namespace engine

class GameModeObject : public Component {
public:
    GameModeEnum Mode() const { return mode; }

    virtual void Enable() {}
    virtual void Disable() {}

    void Describe(Fields& f) override;

private:
    GameModeEnum mode = GameModeEnum::Deal;
};

class GameModeNode : public GameModeObject {
public:
    void Enable() override { SetActive(true); }
    void Disable() override { SetActive(false); }
};

// The enabled mode's camera is the main one, and its light, when it has one, shines at the mode's own intensity.
class GameModeCamera : public GameModeObject {
public:
    void Enable() override;
    void Disable() override;

    void Describe(Fields& f) override;

private:
    Ref<Camera> camera;
    Ref<Light> light;
    float lightIntensity = 1;
};
