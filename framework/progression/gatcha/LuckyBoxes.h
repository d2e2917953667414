// The running board of lucky boxes. A box gets its prize only when it is opened, and no prize comes twice.
#pragma once

#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/rewards/GatchaAsset.h"

namespace zelto {

class LuckyBox {
public:
    // Of the prize that it revealed.
    int Id() const { return id; }
    bool Opened() const { return id != NoId; }
    // Null while it is closed, or no board runs.
    const LuckyBoxConfig* Config() const;
    void Open(int configId) { id = configId; }

    void Describe(Fields& f);

private:
    int id = NoId;
};

// Opening is OpenRandomBox, then SetBoxOpened. The caller charges the price and grants the prize.
class LuckyBoxes : public GroupObject<LuckyBoxesDetail> {
public:
    LuckyBoxes() = default;
    explicit LuckyBoxes(const LuckyBoxesDetail& detail);

    const std::vector<std::shared_ptr<LuckyBox>>& Boxes() const { return boxes; }
    // The prize of the next box, which changes nothing yet. Null once all have been won.
    const LuckyBoxConfig* OpenRandomBox() const;
    void SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& config);

    void Describe(Fields& f) override;

    Event<LuckyBox&> onBoxOpened;

protected:
    const LuckyBoxesDetail* GetDetail() const override { return GatchaAsset::Ins()->FindNineBoxes(Id()); }

private:
    std::vector<std::shared_ptr<LuckyBox>> boxes;
    std::vector<int> openedBoxIds;
};

} // namespace zelto
