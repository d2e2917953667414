// Shows all that a progress step unlocks. The first UIUnlockContent below it is the template.
#pragma once

#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/rewards/UIUnlockContent.h"

class UIUnlockContents : public Component {
public:
    // Hidden ones too.
    std::vector<Ref<UIUnlockContent>> UnlockContents() const;

    void SetData(const std::vector<const zelto::UnlockContentDetail*>& details);
    void Describe(Fields& f) override;

private:
    zelto::UIListContainer<const zelto::UnlockContentDetail*, UIUnlockContent> listContainer;
};
