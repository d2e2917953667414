// A level's end and leave in the money ladder: "WS_PreCompleteLevelPopup" waits for the tap after a win,
// "WS_FailedLevelPopup" offers an extra tube (for coins or an ad) or ends the run, and "WS_QuitLevel" asks before
// a level is given up.
#pragma once

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace CoreKavo {

class PreCompleteLevelPopup : public zelto::BasePopup {
public:
    static Ref<PreCompleteLevelPopup> Show(Callback<> onContinue);
    void Describe(Fields& f) override;
    void OnTapContinue();

private:
    void OnShow() override;

    Ref<Label> txtLevel;
    Callback<> onContinue;
    bool answered = false;
};

class FailedLevelPopup : public zelto::BasePopup {
public:
    static Ref<FailedLevelPopup> Show();
    void Describe(Fields& f) override;

    void OnContinueByCoin();
    void OnContinueByAd();
    void OnClose();
    // What a close and a give-up both do: the lost run waits in the save, and the ladder settles it.
    static void GiveUp();

private:
    void OnShow() override;
    void Continue();

    Ref<Label> txtPrice;
    Ref<Node> btnContinue;
    bool answered = false;
};

class QuitLevelPopup : public zelto::BasePopup {
public:
    static Ref<QuitLevelPopup> Show();
    void Describe(Fields& f) override;
    void OnGiveUp();
    void OnKeepPlaying();

private:
    bool answered = false;
};

} // namespace CoreKavo
