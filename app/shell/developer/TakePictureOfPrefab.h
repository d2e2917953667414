// Photographs the screen with each of a list of nodes alone, into the folder of the setting "screenshots.folder".
#pragma once

#include <filesystem>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

class TakePictureOfPrefab : public Component {
public:
    // Whatever the name holds, the file is inside the folder.
    static std::filesystem::path FileFor(std::string name);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(this, TakePictures()); }

    Routine TakePictures();

    std::vector<Ref<Node>> listPrefab;
    float timeDelayScreen = 0;
};
