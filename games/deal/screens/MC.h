// The host's talk panel: it opens, shows one line, and closes.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

class MC : public Component {
public:
    enum class Onboarding { OwnCaseChosen, Follow500K, Follow1M, Follow10M, LowValuesAreGood, BankerCalls };

    // Opens the panel empty; `chooseLine` runs once it is open.
    void Show(Callback<> chooseLine);
    void Hide();

    // 0 asks for the own case; k + 1 is the line after k openings. One beyond the list keeps the line shown, except
    // the own case's, which it hides.
    void Talk(int lineIndex);
    void TalkFinalCase();
    void TalkOwnCase(int caseNumber);
    void TalkOnboarding(Onboarding line);
    // The line that names the table's top prize.
    void TalkShuffle();
    // Says this even if the panel is still opening for another line.
    void Interject(const std::string& term);
    void TalkWithTerm(const std::string& term);
    void TalkWithText(const std::string& text);

    void Describe(Fields& f) override;

private:
    const std::vector<std::string>& RoundLines() const;

    Ref<Node> talkPanel;
    Ref<Label> mcTalkText;
    // Terms.
    std::vector<std::string> mcTalkLines, mcTalk24Lines, mcTalkOnboarding;
    std::string caseIsForYou;
    Tween slide;
    bool sayingOwnCase = false;
};
