// A matching mode's loading popup, "Match3_Loading" or "Match_Loading": a bar that fills over the time it stays. Each
// one shown keeps its own time and hides itself, so a second over the first never leaves either up.
#pragma once

#include <vector>

#include "engine/core/async/Task.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

namespace Ziriz2 {
class UIOtherProgressBar;
}

namespace tilematch::shell {

class MatchLoadingPopup : public zelto::BasePopup {
public:
    // Without a duration nothing opens and `callBack` runs at once. `callBack` runs when this one has hidden.
    static Ref<MatchLoadingPopup> Show(const ShellMode& mode, float duration, Callback<> callBack);
    static void Dismiss(const ShellMode& mode);
    // The registered one, the first shown while none was.
    static Ref<MatchLoadingPopup> Ins(const ShellMode& mode);

    float Duration() const { return duration; }

    void Describe(Fields& f) override;

protected:
    explicit MatchLoadingPopup(const ShellMode& mode) : mode(mode) {}

private:
    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;
    Task<> HideInTime();

    const ShellMode& mode;
    Ref<Ziriz2::UIOtherProgressBar> progressBar;
    // The triple mode's covers in-layout ads without hiding them while it shows.
    Ref<Node> background;
    std::vector<Ref<Node>> destroyOnWillHideLs;
    float duration = 0;
};

} // namespace tilematch::shell

namespace Match3 {
class LoadingPopup : public tilematch::shell::MatchLoadingPopup {
public:
    LoadingPopup() : MatchLoadingPopup(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class LoadingPopup : public tilematch::shell::MatchLoadingPopup {
public:
    LoadingPopup() : MatchLoadingPopup(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
