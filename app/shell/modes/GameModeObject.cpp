/*
 * Reads from the scene which mode an object belongs to, and makes a camera the main one as its
 * mode is entered.
 */
#include "app/shell/modes/GameModeObject.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(GameModeNode);
REGISTER_CLASS(GameModeCamera);

void GameModeObject::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("mode", mode);
}

void GameModeCamera::Describe(Fields& f) {
    GameModeObject::Describe(f);
    f.Required("camera", camera);
    f.Optional("light", light);
    f.Optional("lightIntensity", lightIntensity);
}

void GameModeCamera::Enable() {
    SetActive(true);
    // Disable leaves the intensity alone, so each camera with a light sets its own on every entry.
    if (light) light->intensity = lightIntensity;
    camera->main = true;
}

void GameModeCamera::Disable() {
    SetActive(false);
    camera->main = false;
}
