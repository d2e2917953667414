// The places of a board of cases: as authored beside an immersive square, and an even grid without one.
#pragma once

#include <optional>

#include "app/shell/ads/layout/ObjectImmersiveLayoutController.h"

class ObjectImmersiveGridController : public ObecjtimmersiveCaseLayoutController {
public:
    int CaseCount() const { return static_cast<int>(caseObjects.size()); }
    // In the world; nothing without cases.
    std::optional<float> TryGetLowestY() const;
    // The slot may be empty, when there is no bonus case.
    void ArrangeBoardSlots(const Ref<Node>& bonusSlot);

    void Describe(Fields& f) override;

private:
    void SetupUIWithImmersiveAds() override;
    void SetupUIWithoutImmersiveAds() override { GenerateGrid(nullptr); }

    void CaptureAuthoredPositions();
    void GenerateGrid(const Ref<Node>& bonusSlot);
    Vec3 PlaceOf(int index, int filled) const;
    void Tighten(Node& node) const;

    std::vector<Ref<Node>> caseObjects;
    int rows = 0;
    int columns = 0;
    float rowSpace = 0;
    float columnSpace = 0;
    float scaleX = 1;
    float scaleY = 1;
    // The last places, which don't count when a partial row is centred.
    int unusedSlots = 0;
    // Beside large ads, the share of its distance from the screen's top that a case keeps.
    float rowTightenA = 0.88f;

    std::vector<Vec3> caseObjectPositions;
    bool generated = false;
    bool tightenedA = false;
    Ref<Node> bonusSlotRef;
    Vec3 bonusAuthoredLocal{0};
};
