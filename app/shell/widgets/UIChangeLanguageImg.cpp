#include "app/shell/widgets/UIChangeLanguageImg.h"

#include "engine/content/Terms.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIChangeLanguageImg);
REGISTER_CLASS(UIChangeLanguageRender);

void UIChangeLanguageImg::ChangeImageByLanguage() {
    if (!img || !enImg || !ruImg) return;
    img->SetSprite(Terms::Language() == "ru" ? ruImg : enImg);
    if (setNativeSize) img->SetNativeSize();
}

void UIChangeLanguageImg::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("img", img);
    f.Optional("enImg", enImg);
    f.Optional("ruImg", ruImg);
    f.Optional("setNativeSize", setNativeSize);
}

void UIChangeLanguageImg::OnCreate() {
    if (!img) img = Get<Image>();
    // The engine's event, which the final boot step's choice of language raises: the deal game's broker is no
    // shell widget's to hear. It hears later switches too.
    Terms::OnLanguageChanged().Add(this, &UIChangeLanguageImg::ChangeImageByLanguage);
}
