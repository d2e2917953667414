/*
 * Slides the host's panel open and shut by its horizontal scale and puts one line of text in it.
 * Show hides the old text and leaves the choice of words to a callback that runs when the slide
 * ends. The methods that pick a line by situation end in TalkWithTerm. One tween serves both
 * directions, so a new slide first kills the one before it.
 */
#include "games/deal/screens/MC.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/deal/GameManager.h"

REGISTER_CLASS(MC);

void MC::Show(Callback<> chooseLine) {
    mcTalkText->SetActive(false);
    SetActive(true);
    slide.Kill();
    talkPanel->SetLocalScale({0, 1, 1});
    slide = Tween::ScaleX(talkPanel, 1, 1).OnComplete(std::move(chooseLine));
}

void MC::Hide() {
    slide.Kill();
    // A panel still opening closes from its full width.
    talkPanel->SetLocalScale(1);
    slide = Tween::ScaleX(talkPanel, 0, 0.2f);
}

void MC::Talk(int lineIndex) {
    // With three lines in the list, 0 to 2 are spoken and 3 falls through to the own case check.
    if (lineIndex >= 0 && lineIndex < Count(RoundLines())) return TalkWithTerm(RoundLines()[lineIndex]);
    if (sayingOwnCase) mcTalkText->SetActive(false);
}

void MC::TalkFinalCase() {
    TalkWithTerm(RoundLines().back());
}

void MC::TalkOwnCase(int caseNumber) {
    // A quick player picks before the panel has opened to ask them to.
    slide.Complete();
    mcTalkText->SetParameter("number", caseNumber);
    TalkWithTerm(caseIsForYou);
    // Set after TalkWithTerm, which clears the flag; in the other order Talk could not tell that
    // this line must go.
    sayingOwnCase = true;
}

void MC::TalkOnboarding(Onboarding line) {
    // The enum's value is the index, so the terms must stand in its order; at() throws if the list
    // is too short.
    TalkWithTerm(mcTalkOnboarding.at(static_cast<size_t>(line)));
}

void MC::TalkShuffle() {
    const DealMode mode = GameManager::Ins()->currentMode;
    if (mode == DealMode::p1000 || mode == DealMode::p24_1000) return TalkOnboarding(Onboarding::Follow1M);
    if (mode == DealMode::p10Mil || mode == DealMode::p24_10Mil) return TalkOnboarding(Onboarding::Follow10M);
    TalkOnboarding(Onboarding::Follow500K);
}

void MC::Interject(const std::string& term) {
    slide.Complete();
    TalkWithTerm(term);
}

void MC::TalkWithTerm(const std::string& term) {
    sayingOwnCase = false;
    mcTalkText->SetTerm(term);
    mcTalkText->SetActive(true);
}

void MC::TalkWithText(const std::string& text) {
    sayingOwnCase = false;
    mcTalkText->SetText(text);
    mcTalkText->SetActive(true);
}

void MC::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("talkPanel", talkPanel);
    f.Required("mcTalkText", mcTalkText);
    f.Required("mcTalkLines", mcTalkLines);
    f.Required("mcTalk24Lines", mcTalk24Lines);
    f.Required("mcTalkOnboarding", mcTalkOnboarding);
    f.Required("caseIsForYou", caseIsForYou);
}

const std::vector<std::string>& MC::RoundLines() const {
    return GameManager::Ins()->Is16Cases() ? mcTalkLines : mcTalk24Lines;
}
