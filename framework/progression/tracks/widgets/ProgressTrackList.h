// The steps of a progress track as a list, with a bar beside it that is filled up to the player's value.
#pragma once

#include <set>

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/RecyclingList.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/progression/tracks/StatProgressGroup.h"
#include "framework/progression/tracks/widgets/TrackGeometry.h"

namespace zelto {

// Its rows are UIStatProgress. It doesn't follow the stat: a change shows when it is next enabled.
class ProgressTrackList : public RecyclingList {
public:
    void FocusCurrent(float duration);
    void Describe(Fields& f) override;

protected:
    void ReadValue();
    virtual void UpdateWindow();
    // The steps whose show animation has played.
    virtual std::set<int>& Animateds() = 0;

    // The point of the current row that is brought to the middle.
    float focusInset = 0.5f;
    Ease focusEase = Ease::OutQuad;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    Ref<Node> RowTemplate(int index) const override;
    void BindRow(Node& row, int index) override;

    void UpdateProgresses();
    const ProgressDetail& Step(int index) const;
    void UpdateFillBar(const Node& row, float distance);

    UserStatId stat = NoId;
    Ref<Label> currentValueText;
    Ref<Image> fillBar;
    // The side of the bar at which the first step lies.
    Image::Fill fillFrom = Image::Fill::Top;
    Ref<Node> cursor;
    // Shown while the player's value is out of view.
    Ref<Button> focusButton;

    std::shared_ptr<StatProgressGroup> group;
    const StatProgressGroupDetail* groupDetail = nullptr;
    int currentValue = 0;
};

// Also reads the stat at every scroll. A step animates once in a run.
class UIUserProgressorOSA : public ProgressTrackList {
public:
    void Describe(Fields& f) override;

private:
    void UpdateWindow() override;
    std::set<int>& Animateds() override;
};

// A step animates once in each list.
class UIUserProgressorScroller : public ProgressTrackList {
public:
    UIUserProgressorScroller() { focusEase = Ease::OutSine; }

private:
    std::set<int>& Animateds() override { return animateds; }

    std::set<int> animateds;
};

} // namespace zelto
