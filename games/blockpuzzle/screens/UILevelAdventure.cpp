/*
 * Turns a list of path nodes into the look of a row of views. Both `Init` overloads ask
 * `LevelPath` for the nodes, passing the number of wired views, and `Fill` pairs node i with view
 * i, setting its text, marker and sprite.
 */
#include "games/blockpuzzle/screens/UILevelAdventure.h"

#include <string>

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/board/BoardManager.h"

namespace tevrinquass {

REGISTER_CLASS(UILevelAdventure);
REGISTER_CLASS(UILevelAdventureContainer);

void UILevelAdventure::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("img", img);
    f.Optional("levelText", levelText);
    f.Optional("indicator", indicator);
}

void UILevelAdventure::SetData(int level, Color colour, bool isOvercome, bool isCurrentlevel) {
    // Overcome is tested first, so it hides the marker even if `isCurrentlevel` is also set.
    if (isOvercome) {
        if (levelText) levelText->GetNode().SetActive(false);
        if (indicator) indicator->SetActive(false);
        return;
    }
    if (levelText) {
        levelText->GetNode().SetActive(true);
        levelText->SetText(std::to_string(level));
        levelText->SetColor(colour);
    }
    if (indicator) indicator->SetActive(isCurrentlevel);
}

void UILevelAdventure::SetSprite(const Sprite& sprite) {
    if (img) img->SetSprite(sprite);
}

void UILevelAdventureContainer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uILevelAdventures", uILevelAdventures);
    f.Optional("activateTextColor", activateTextColor);
    f.Optional("deactivateTextColor", deactivateTextColor);
    f.Optional("notVisitedSprite", notVisitedSprite);
    f.Optional("visitedSprite", visitedSprite);
    f.Optional("currentVisitSprite", currentVisitSprite);
}

void UILevelAdventureContainer::Fill(const std::vector<LevelPath::Node>& nodes) {
    // Stops at the shorter list: 5 nodes against 7 views fill views 0 to 4 and leave the last two
    // as they were.
    for (size_t i = 0; i < nodes.size() && i < uILevelAdventures.size(); ++i) {
        const LevelPath::Node& n = nodes[i];
        const Ref<UILevelAdventure>& view = uILevelAdventures[i];
        // An unwired slot still uses up its node, so later levels keep their places.
        if (!view) continue;
        view->SetData(n.level, n.current ? activateTextColor : deactivateTextColor, n.overcome, n.current);
        view->SetSprite(n.current ? currentVisitSprite : n.overcome ? visitedSprite : notVisitedSprite);
    }
}

void UILevelAdventureContainer::Init(int levelStart) {
    Fill(LevelPath::FromStart(GetCountLevel(), levelStart, BoardLevelLoader::CurrentLevel()));
}

void UILevelAdventureContainer::Init(int levelStart, int realLevel, int maxLevel) {
    Fill(LevelPath::Page(GetCountLevel(), levelStart, realLevel, maxLevel));
}

} // namespace tevrinquass
