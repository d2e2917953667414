// A matching mode's view behind its home: it starts the home's tune, and in the triple mode shows the backdrop of the
// player's region.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/popups/BaseView.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::shell {

class LoadingViewBase : public zelto::BaseView {
protected:
    explicit LoadingViewBase(const ShellMode& mode) : mode(mode) {}
    void OnShow() override;

    const ShellMode& mode;
};

// Which backdrop a culture gets: 1 the Indian one, 2 the Japanese one, 0 the normal one; the Indian list is asked
// first.
int BackgroundOfCulture(std::string_view culture, const std::vector<std::string>& india,
                        const std::vector<std::string>& japan);

} // namespace tilematch::shell

namespace Match3 {
class LoadingView : public tilematch::shell::LoadingViewBase {
public:
    LoadingView() : LoadingViewBase(tilematch::kMatch3Shell) {}
    void Describe(Fields& f) override;
    void ChangeBG() {}

private:
    void OnShow() override;

    Ref<Node> groupBGNormal;
    Ref<Node> groupBGIndida;
    Ref<Node> grooupBGJapan;
    std::vector<std::string> changeBGIndiaLanguage;
    std::vector<std::string> changBGJapanLanguage;
};
} // namespace Match3

namespace Ziriz2 {
class LoadingView : public tilematch::shell::LoadingViewBase {
public:
    LoadingView() : LoadingViewBase(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
