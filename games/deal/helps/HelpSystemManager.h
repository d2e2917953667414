// The register of helps: which may be used now and at what price, which is at work, and the counter offer.
#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "games/deal/helps/HelpData.h"

class HelpSystemManager : public Component {
public:
    static Ref<HelpSystemManager> Ins() { return instance; }

    // Null for a help that isn't listed.
    const HelpData* GetHelpData(HelpType type) const;
    bool CanUseHelp(HelpType type) const;
    bool IsFreeUse(HelpType type) const;
    bool IsUsingHelp() const { return isUsingHelp; }

    // True when the help has started, or the ad that pays for it has.
    bool UseHelp(HelpType type);
    // What a help's button does: the first tap explains the help, and later ones use it.
    void ExplainOrUse(HelpType type, bool hideNavigation);
    void UnlockHelp(HelpType type);
    void OnDeactiveHelp(HelpType type);
    // The game that it was helping with is over.
    void EndHelpInUse();
    void ResetHelpUses();

    // Draws what the player asks for.
    int CalculateCounterOffer(int bankOffer);
    // Puts that to the banker, who takes a few seconds to decide.
    void MakeCounterOffer(int bankOffer);
    bool IsCounterOfferActive() const { return bankDecision.IsRunning(); }
    int CurrentCounterOffer() const { return currentCounterOffer; }

    void Describe(Fields& f) override;

    Event<HelpType> onHelpUsed, onHelpUnlocked, onDeactiveHelp;
    Event<int> onCounterOfferMade;
    Event<bool> onBankDecision;

private:
    void OnCreate() override;

    HelpData* Find(HelpType type);
    void OnAdEnded(HelpType type, bool completed);
    void Start(HelpData& help, int& usesRemaining);
    Routine AwaitBankDecision(int bankOffer);

    static inline Ref<HelpSystemManager> instance;

    std::vector<HelpData> helpDataList;
    float minCounterOfferPercent = 10;
    float maxCounterOfferPercent = 20;
    float bankDecisionMinTime = 3;
    float bankDecisionMaxTime = 5;

    // The list as it was at the start, for its counters.
    std::vector<HelpData> initHelpData;
    bool isUsingHelp = false;
    int currentCounterOffer = 0;
    RoutineHandle bankDecision;
};
