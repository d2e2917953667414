// Water sort's money ladder: the app's pile-at-the-bottom ladder with the mode's money text (the cash icon inline),
// its sounds and the level's money tier; outside the mode's own scene the app's own flows run instead.
#pragma once

#include "app/features/streak/StreakLadderPopup.h"

namespace CoreKavo {

class WaterSortStreakPopup : public Feature::Streak::StreakLadderPopup {
public:
    WaterSortStreakPopup();

    void Describe(Fields& f) override;

    // "$" and the amount; counted from what the label reads unless instant. A grouped amount reads as 0.
    void SetCurrentMoneyText(int newValue, bool instant) { StreakLadderPopup::SetCurrentMoneyText(newValue, instant); }
    // The amount the money label reads back, as the count starts from it.
    static int ReadBack(std::string_view text);

protected:
    // The intro's close leaves the mode by the home's own back.
    void OnCloseClick() override;
    Routine PlayTierIntroOnce() override;
    Routine PlayCompleteTier() override;
    Routine PlayFailTier() override;

    void PlayLadderMusic() override;
    void StartIntroClip(const Feature::Streak::StreakTierData* tier) override;
    bool IntroClipDone() const override { return introClipDone; }
    void PlayCompleteClip(const AudioClip& clip) override;
    void Say(Line line, int n) override;
    Feature::Streak::StreakTierView* LevelTier() const override;
    bool InMainView() const override;

private:
    void OnPlayClick();

    bool introClipDone = false;
};

} // namespace CoreKavo
