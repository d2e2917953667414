/*
 * Counts whole seconds down in a popup and calls onEnd when they run out, unless CancelCountdown
 * comes first. SetParams has to supply the duration before OnShow starts the routine that reads
 * it. Pause and Resume only flip a flag, which the routine checks as it runs.
 */
#include "games/deal/dialogs/CountdownPopup.h"

#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/deal/boosters/CaseScreenLayout.h"

REGISTER_CLASS(CountdownPopup);

void CountdownPopup::Show(const std::string& title, int duration, Callback<> onEnd) {
    // Outside the queue, where it would hold back the dialogs of the buttons that stay usable beneath it.
    ShowWithParamsAndMethod<CountdownPopup>("CountdownPopup", zelto::PopupShowMethod::NO_QUEUE, title, duration, onEnd);
}

void CountdownPopup::SetParams(const std::string& title, int seconds, Callback<> onRunOut) {
    txtTitle->SetTerm(title);
    duration = seconds;
    onEnd = std::move(onRunOut);
}

void CountdownPopup::CancelCountdown() {
    onEnd = {};
    countdownRoutine.Stop();
    Hide();
}

void CountdownPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("txtTitle", txtTitle);
    f.Required("txtCountdown", txtCountdown);
}

void CountdownPopup::OnCreate() {
    BasePopup::OnCreate();
    instance = this;
}

void CountdownPopup::OnShow() {
    BasePopup::OnShow();
    CaseScreenLayout::Ins()->UndoOnTopBegin(GetNode());
    countdownRoutine = StartRoutine(this, CountDown());
}

// Undoes the UndoOnTopBegin of OnShow; the layout may already be gone by now.
void CountdownPopup::OnDisable() {
    if (const Ref<CaseScreenLayout> row = CaseScreenLayout::Ins()) row->UndoOnTopEnd();
}

Routine CountdownPopup::CountDown() {
    for (int remaining = duration; remaining > 0; --remaining) {
        txtCountdown->SetText(std::to_string(remaining));
        // A pause adds nothing to elapsed, so the current second is held and later continues where
        // it stopped. A duration of 3 shows 3, 2 and 1 for about a second each, in unscaled time.
        for (float elapsed = 0; elapsed < 1; elapsed += paused ? 0 : Time::UnscaledDelta()) co_await NextFrame();
    }
    txtCountdown->SetText("0");
    // A pause that comes in the last moment still holds back onEnd.
    co_await While([this] { return paused; });

    countdownRoutine.Stop();
    onEnd();
    Hide();
}
