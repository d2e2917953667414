#include "framework/progression/promotion/widgets/UIGameSelectionInfo.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/promotion/IGP.h"

namespace zelto {

REGISTER_CLASS(UIGameSelectionInfo);

void UIGameSelectionInfo::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("nameText", nameText);
    f.Optional("storeText", storeText);
    f.Required("gameIcon", gameIcon);
    f.Required("gameImage", gameImage);
    f.Required("openButton", openButton);
    f.Required("policyButton", policyButton);
    f.Required("rankPoint", rankPoint);
    f.Optional("androidNode", androidNode);
    f.Optional("iOSNode", iOSNode);
}

void UIGameSelectionInfo::OnStart() {
    openButton->onClick.Add(this, [this] { IGP::OpenStore(gameInfo); });
    policyButton->onClick.Add(this, [this] { IGP::OpenPolicy(gameInfo); });
    if (storeText) storeText->SetText("Google Play");
    if (androidNode) androidNode->SetActive(true);
    if (iOSNode) iOSNode->SetActive(false);
}

void UIGameSelectionInfo::SetData(const IGPGameInfo& game) {
    gameInfo = game;
    nameText->SetText(game.name);
    ShowPicture(gameImage, IGP::GetGameImageAsync(game));
    ShowPicture(gameIcon, IGP::GetGameIconAsync(game));
    rankPoint->SetValue(game.androidRankPoint);
}

// Hidden until its picture comes, and for good when none does: a reused card would show the last game's, or a blank.
Task<> UIGameSelectionInfo::ShowPicture(Ref<Image> image, Task<std::shared_ptr<Texture>> load) {
    image->SetActive(false);
    const std::string askedFor = gameInfo.id;
    const std::shared_ptr<Texture> texture = co_await load;
    // The card may have moved on to another game.
    if (!texture || gameInfo.id != askedFor) co_return;
    image->SetSprite(Sprite::Create(texture));
    image->SetActive(true);
}

} // namespace zelto
