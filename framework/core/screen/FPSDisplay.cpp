#include "framework/core/screen/FPSDisplay.h"

#include "engine/core/maths/Numbers.h"
#include "engine/core/maths/Vectors.h"
#include "engine/core/time/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"

namespace zelto {
namespace {

constexpr float Smoothing = 0.1f;
constexpr int TargetFrameRate = 60;

} // namespace

REGISTER_CLASS(FPSDisplay);

void FPSDisplay::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("line", line);
}

void FPSDisplay::OnCreate() {
    readings = Instantiate("framework/core/fps-display", this)->GetInChildren<Label>(Search::IncludeInactive);
}

void FPSDisplay::OnUpdate() {
    deltaTime = Lerp(deltaTime, Time::UnscaledDelta(), Smoothing);
    // In screen pixels: the text is a seventieth of the screen's height, and the box 350 pixels wide.
    const float textPixels = static_cast<float>(Screen::Height() * 2 / 140);
    const float pixelsPerUnit = Canvas::RootOf(readings->GetNode())->ScaleFactor();
    readings->SetFontSize(textPixels / pixelsPerUnit);
    readings->GetNode().Parent()->SetSize(Vec2(350, textPixels * line) / pixelsPerUnit);
    // The resolution that the game draws at: the screen's, unless the boot lowered it for the screen's density.
    const Int2 resolution(Screen::Size() * Screen::RenderScale());
    readings->SetText(fmt::format("{:.1f} ms {:.0f}/{} fps\n({},{})|{:g} DPI", deltaTime * 1000, 1 / deltaTime,
                                  TargetFrameRate, resolution.x, resolution.y, Screen::Dpi()));
}

} // namespace zelto
