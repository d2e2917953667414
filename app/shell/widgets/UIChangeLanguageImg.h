// A picture that has an English and a Russian version.
#pragma once

#include "engine/render/Image.h"

class UIChangeLanguageImg : public Component {
public:
    void ChangeImageByLanguage();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStart() override { ChangeImageByLanguage(); }

    // Its own node's unless given.
    Ref<Image> img;
    Sprite enImg;
    Sprite ruImg;
    bool setNativeSize = false;
};

// The same for a picture in the world, which an Image draws too.
class UIChangeLanguageRender : public UIChangeLanguageImg {};
