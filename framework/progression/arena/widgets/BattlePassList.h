// The season's levels and its final reward as a list that opens on the player's level, in two manners.
#pragma once

#include <set>

#include "engine/ui/scrolling/RecyclingList.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

// Both the row template and the final item carry an IBattlePassCell.
class BattlePassList : public RecyclingList, public IObserver {
public:
    void FocusCurrent(float duration);
    void OnNotify(IObservable& data, const Scopes& scopes) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    // The levels whose show animation has played.
    virtual std::set<int>& Animateds() = 0;

    Ref<Node> finalItem;

private:
    Ref<Node> RowTemplate(int index) const override;
    void BindRow(Node& row, int index) override;
};

// Stays where it is scrolled to when the season changes. A level animates once in a run.
class UIBattlePassOSA : public BattlePassList {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnStart() override;
    std::set<int>& Animateds() override;
};

} // namespace zelto

// Jumps to the player's level whenever the season changes. A level animates once in each list.
class UIBattlePassScroller : public zelto::BattlePassList {
public:
    void OnNotify(zelto::IObservable& data, const zelto::Scopes& scopes) override;
    void Describe(Fields& f) override;

private:
    std::set<int>& Animateds() override { return animateds; }

    std::set<int> animateds;
};
