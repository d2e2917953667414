// The base of the two rows of boosters: a group that comes and goes, and borrows the money board's toggle.
#pragma once

#include "app/shell/ads/layout/AdsRowLayout.h"
#include "games/deal/boosters/RowGeometry.h"

inline namespace engine {
class CanvasGroup;
}

class BoosterRow : public Component {
public:
    // These two are for the layout with large ads, and give nothing in the other.
    static std::optional<float> LargeAdTop(AdsManager::Placement placement);
    static std::optional<Rect> SquareAd(AdsManager::Placement placement);

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;

    // Sets how much of a button shows, and whether it takes taps.
    static void SetLook(Node& button, float alpha, bool takesTaps);
    static void Place(Node& node, const Rect& onScreen) { AdsRowLayout::PlaceInScreen(node, onScreen); }
    void SetRowShown(bool shown);

    bool HoldsPeek() const { return peek->Parent() == &GetNode(); }
    void TakePeek();
    // Does nothing if the other row has taken it meanwhile.
    void ReturnPeek();

    // The screen with no ad but the row of ads at its foot.
    RowRoom PlainRoom() const;

    RowMeasures measures;
    Ref<Node> peek;

private:
    void ShowPeekLabel(bool shown) const;

    Ref<CanvasGroup> rowGroup;
    Ref<Node> peekHome;
    int peekHomeIndex = 0;
    Placement peekPlacement;
};
