/*
 * Picks the widgets for a difficulty and styles them from its row in DifficultyConfig.
 * BuildMapping settles once, for each difficulty, which frame, icon and label to use, and SetData
 * then only looks them up. The maps are filled in OnCreate; before that SetData finds no entry and
 * changes nothing.
 */
#include "games/watersort/widgets/UILevelDifficulty.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/config/DifficultyConfig.h"

namespace CoreKavo {

REGISTER_CLASS(UIDifficultyItem);
REGISTER_CLASS(UILevelDifficulty);

void UIDifficultyItem::Describe(Fields& f) {
    f.Optional("difficulty", difficulty);
    f.Optional("imgFrame", imgFrame);
    f.Optional("imgIcon", imgIcon);
    f.Optional("label", label);
}

void UILevelDifficulty::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("defaultItem", defaultItem);
    f.Optional("overrideItem", overrideItem);
}

void UILevelDifficulty::OnCreate() {
    BuildMapping();
}

// Null entries are skipped. The list keeps ownership, so the pointer is good only while the item
// stays in it.
const UIDifficultyItem* UILevelDifficulty::GetOverride(Difficulty difficulty) const {
    for (const auto& item : overrideItem) {
        if (item && item->difficulty == difficulty) return item.get();
    }
    return nullptr;
}

// Must run again after defaultItem or overrideItem changes, since SetData reads just the maps.
void UILevelDifficulty::BuildMapping() {
    frameMap.clear();
    iconMap.clear();
    labelMap.clear();
    for (const Difficulty member : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::SuperHard}) {
        const UIDifficultyItem* own = GetOverride(member);
        const UIDifficultyItem* fallback = defaultItem.get();
        // Chosen widget by widget: if Hard's override has only a frame, Hard gets that frame with
        // the default icon and label. When neither item has the widget, the entry holds an empty
        // reference. The decltype is not evaluated, so a null `own` does no harm there.
        const auto pick = [&](auto field) {
            if (own && own->*field) return own->*field;
            return fallback ? fallback->*field : std::remove_cvref_t<decltype(own->*field)>{};
        };
        frameMap[member] = pick(&UIDifficultyItem::imgFrame);
        iconMap[member] = pick(&UIDifficultyItem::imgIcon);
        labelMap[member] = pick(&UIDifficultyItem::label);
    }
}

void UILevelDifficulty::DisableAllFrames() {
    if (defaultItem && defaultItem->imgFrame) defaultItem->imgFrame->GetNode().SetActive(false);
    for (const auto& item : overrideItem) {
        if (item && item->imgFrame) item->imgFrame->GetNode().SetActive(false);
    }
}

void UILevelDifficulty::SetData(Difficulty difficulty) {
    const DifficultyConfig* config = DifficultyConfig::Ins();
    const DifficultyDetail* detail = config ? config->Find(difficulty) : nullptr;
    if (!detail) return;
    if (const auto frame = frameMap.find(difficulty); frame != frameMap.end()) {
        // Difficulties can have different frames, so the one shown before must go off before the
        // new one comes on. With an empty reference in the map, no frame is left showing.
        DisableAllFrames();
        if (frame->second) {
            frame->second->GetNode().SetActive(true);
            frame->second->SetSprite(detail->background);
        }
    }
    if (const auto icon = iconMap.find(difficulty); icon != iconMap.end() && icon->second) {
        // A row without an icon hides the widget, and a later row with one shows it again.
        icon->second->GetNode().SetActive(detail->HasIcon());
        icon->second->SetSprite(detail->icon);
    }
    if (const auto label = labelMap.find(difficulty); label != labelMap.end() && label->second) {
        label->second->SetText(detail->name);
        label->second->SetColor(detail->textColor);
        label->second->GetNode().SetActive(detail->showName);
    }
}

} // namespace CoreKavo
