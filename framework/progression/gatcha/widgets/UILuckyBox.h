// One lucky box, closed or showing its prize. It only reports a click: its board charges and grants.
#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/progression/gatcha/LuckyBoxes.h"

namespace zelto {

class UIRewardDetail;

class UILuckyBox : public BaseUIData<std::shared_ptr<LuckyBox>> {
public:
    const std::shared_ptr<zelto::LuckyBox>& LuckyBox() const { return box; }
    void SetData(const std::shared_ptr<zelto::LuckyBox>& shown) override;
    virtual void UpdateBoxOpened() { SetData(box); }

    void Describe(Fields& f) override;

    Callback<UILuckyBox&> onBoxClicked;

protected:
    void OnStart() override;

    Ref<Button> openButton;
    Ref<UIRewardDetail> reward;
    Ref<Node> closeNode;
    Ref<Node> openedNode;

private:
    std::shared_ptr<zelto::LuckyBox> box;
};

} // namespace zelto
