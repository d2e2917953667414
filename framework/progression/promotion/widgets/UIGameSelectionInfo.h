// The card of one promoted game, with the buttons to its store page and its policy.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/progression/promotion/widgets/UIGameRankPoint.h"
#include "framework/services/net/IGPGameInfo.h"

namespace zelto {

class UIGameSelectionInfo : public Component {
public:
    void SetData(const IGPGameInfo& game);

    void Describe(Fields& f) override;

protected:
    void OnStart() override;

private:
    Task<> ShowPicture(Ref<Image> image, Task<std::shared_ptr<Texture>> load);

    Ref<Label> nameText;
    Ref<Label> storeText;
    Ref<Image> gameIcon;
    Ref<Image> gameImage;
    Ref<Button> openButton;
    Ref<Button> policyButton;
    Ref<UIGameRankPoint> rankPoint;
    Ref<Node> androidNode;
    Ref<Node> iOSNode;

    IGPGameInfo gameInfo;
};

} // namespace zelto
