/*
 * Keeps a board as its boxes and the ids of the prizes already won. A draw leaves those ids out,
 * and SetBoxOpened then writes the new id to both the list and the box. A box holds just that id
 * and looks the prize up when asked.
 */
#include "framework/progression/gatcha/LuckyBoxes.h"

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/gatcha/WeightedDraw.h"

namespace zelto {

// Searches the board that runs now, so a box kept from an earlier board may find nothing, or
// another prize with the same id.
const LuckyBoxConfig* LuckyBox::Config() const {
    const std::shared_ptr<LuckyBoxes> board = UserGatcha::Ins()->LuckyBoxes();
    if (!board) return nullptr;
    const auto& configs = board->Detail()->boxes;
    const auto found = std::ranges::find(configs, id, &LuckyBoxConfig::id);
    return found == configs.end() ? nullptr : &*found;
}

void LuckyBox::Describe(Fields& f) {
    f.Optional("id", id);
}

LuckyBoxes::LuckyBoxes(const LuckyBoxesDetail& detail) : GroupObject(detail) {
    ListExt::Fill(boxes, Count(detail.boxes), [] { return std::make_shared<LuckyBox>(); });
}

void LuckyBoxes::Describe(Fields& f) {
    GroupObject::Describe(f);
    f.Optional("boxes", boxes);
    f.Optional("openedBoxIds", openedBoxIds);
}

const LuckyBoxConfig* LuckyBoxes::OpenRandomBox() const {
    // With prizes 1, 2 and 3 and 2 already won, 1 and 3 remain; weights of 10 and 30 give them 25%
    // and 75%.
    std::vector<const LuckyBoxConfig*> candidates;
    for (const LuckyBoxConfig& config : Detail()->boxes) {
        if (!ListExt::Contains(openedBoxIds, config.id)) candidates.push_back(&config);
    }
    return DrawByWeight(candidates);
}

void LuckyBoxes::SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& config) {
    openedBoxIds.push_back(config.id);
    box.Open(config.id);
    // At once, as its prize will be: a crash must not close the box again.
    UserGatcha::Ins()->Save();
    onBoxOpened(box);
}

} // namespace zelto
