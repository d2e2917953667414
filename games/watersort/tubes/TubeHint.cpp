/*
 * Switches a tube's two hint markers: ShowCorrect and ShowWrong turn one on and the other off,
 * while HideAll sets both alike, and a marker the template lacks is passed over by Show.
 */
#include "games/watersort/tubes/TubeHint.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(TubeHint);

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

void TubeHint::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("hintCorrect", hintCorrect);
    f.Optional("hintWrong", hintWrong);
}

void TubeHint::ShowCorrect() {
    Show(hintCorrect, true);
    Show(hintWrong, false);
}

void TubeHint::ShowWrong() {
    Show(hintCorrect, false);
    Show(hintWrong, true);
}

void TubeHint::HideAll(bool hide) {
    Show(hintCorrect, !hide);
    Show(hintWrong, !hide);
}

} // namespace CoreKavo
