/*
 * Starts the home music when a loading view shows and, for the Match3 view, picks one of three
 * backdrops from the device's culture. The base OnShow runs first; the choice is then stored in a
 * user property and applied to the backdrop groups.
 */
#include "games/tilematch/shell/LoadingView.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/shell/Home.h"
#include "platform/device/Device.h"

namespace tilematch::shell {

void LoadingViewBase::OnShow() {
    BaseView::OnShow();
    Home::PlayMusic(mode, "home");
}

int BackgroundOfCulture(std::string_view culture, const std::vector<std::string>& india,
                        const std::vector<std::string>& japan) {
    // The whole string has to match an entry, so a listed "hi-IN" does not cover a plain "hi".
    if (std::ranges::find(india, culture) != india.end()) return 1;
    if (std::ranges::find(japan, culture) != japan.end()) return 2;
    return 0;
}

} // namespace tilematch::shell

namespace Match3 {

REGISTER_CLASS(LoadingView);

void LoadingView::Describe(Fields& f) {
    LoadingViewBase::Describe(f);
    f.Optional("groupBGNormal", groupBGNormal);
    f.Optional("groupBGIndida", groupBGIndida);
    f.Optional("grooupBGJapan", grooupBGJapan);
    f.Optional("changeBGIndiaLanguage", changeBGIndiaLanguage);
    f.Optional("changBGJapanLanguage", changBGJapanLanguage);
    f.Action("ChangeBG", &LoadingView::ChangeBG);
}

void LoadingView::OnShow() {
    LoadingViewBase::OnShow();
    const int background = tilematch::shell::BackgroundOfCulture(platform::Device::Current().culture,
                                                                 changeBGIndiaLanguage, changBGJapanLanguage);
    UserProperty::ChangeBackGround.Set(background);
    // The array order must follow the numbers BackgroundOfCulture returns: for 2, the first two
    // groups go off and the third goes on. An unset group is skipped.
    const Ref<Node> groups[] = {groupBGNormal, groupBGIndida, grooupBGJapan};
    for (int i = 0; i < 3; ++i) {
        if (groups[i]) groups[i]->SetActive(i == background);
    }
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(LoadingView);
} // namespace Ziriz2
