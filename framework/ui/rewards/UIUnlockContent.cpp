/*
 * Fills a widget from one unlock, which must not be null: its name as a term, then its node or
 * icon.
 */
#include "framework/ui/rewards/UIUnlockContent.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/progress/UnlockContentDetail.h"

REGISTER_CLASS(UIUnlockContent);

void UIUnlockContent::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("nameText", nameText);
    preview.Describe(f);
}

void UIUnlockContent::SetData(const zelto::UnlockContentDetail* const& detail) {
    if (nameText) nameText->SetTerm(detail->DisplayName());
    if (preview.icon) preview.icon->SetSprite(detail->Icon());
    // When there are both a container and a prefab, this hides the icon that was just set.
    preview.Show(detail->Icon(), preview.prefabContainer ? detail->Prefab() : nullptr);
}
