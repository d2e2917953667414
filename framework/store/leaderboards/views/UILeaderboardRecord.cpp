/*
 * Copies one score into whichever labels the layout provides, and keeps the row so that others can
 * read back what is shown.
 */
#include "framework/store/leaderboards/views/UILeaderboardRecord.h"

#include "engine/scene/SceneFields.h"

namespace zelto {
namespace {

// Other players wrote these texts, so no tag in them is read.
void ShowLiterally(const Ref<Label>& label, std::string_view text) {
    if (!label) return;
    // Set before the text, so that the text is never read for tags.
    label->SetLiteral(true);
    label->SetText(text);
}

} // namespace

REGISTER_CLASS(UILeaderboardRecord);

void UILeaderboardRecord::SetData(const ScoreRow& row) {
    // The row must not be null, because its fields are read below without a check.
    score = row;
    ShowLiterally(userIdText, row->userId);
    ShowLiterally(nameText, row->userName);
    ShowLiterally(nameNormalText, row->userName);
    ShowLiterally(scoreText, fmt::to_string(row->value));
    ShowLiterally(rankText, fmt::to_string(row->rank));
}

void UILeaderboardRecord::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("userIdText", userIdText);
    f.Optional("nameText", nameText);
    f.Optional("nameNormalText", nameNormalText);
    f.Optional("scoreText", scoreText);
    f.Optional("rankText", rankText);
}

} // namespace zelto
