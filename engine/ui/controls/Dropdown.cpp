/*
 * Shows the chosen option in a caption and opens a copy of the list on a cover over the whole
 * screen. A click opens it, a tap on a row closes it and sets the value, and a tap elsewhere only
 * closes it. `cover` owns the open list and also tells whether one is open. All changes of the
 * value go through Choose, which keeps the index in range and the caption in step.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/Layout.h"

inline namespace engine {
namespace {

// Lifts a list that would hang below the screen.
void KeepInside(Node& list, const Node& screen) {
    // The list's bottom edge in its parent's space, so the list must be a direct child of
    // `screen`. A bottom of -560 on a screen that ends at -500 lifts it by 60.
    const float bottom = list.LocalPosition().y + list.LocalRect().min.y * list.LocalScale().y;
    const float overhang = std::max(screen.LocalRect().min.y - bottom, 0.0f);
    list.SetAnchoredPosition(list.AnchoredPosition() + Vec2(0, overhang));
}

} // namespace

REGISTER_CLASS(Dropdown);

void Dropdown::Describe(Fields& f) {
    Button::Describe(f);
    f.Optional("options", options);
    f.Optional("value", value);
    f.Required("caption", caption);
    f.Required("list", list);
    f.Optional("onValueChanged", onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Open rows show the old texts and carry their indices, so they go first.
    Close();
    options = std::move(texts);
    // Raises no signal, even if the shorter list moves the value.
    Choose(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    Choose(index);
    // Compared after clamping, so an index beyond the end raises nothing when the last option is
    // already chosen.
    if (value != before) onValueChanged(value);
}

void Dropdown::OnCreate() {
    Button::OnCreate();
    list->SetActive(false);
    Choose(value);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::OnClicked() {
    if (!cover && !options.empty()) Open();
}

// The list hangs from the canvas itself, where nothing clips it.
void Dropdown::Open() {
    cover = CoverScreen();
    // Copied beside the original to take over its place, then moved to the cover with that pose
    // kept.
    const Ref<Node> opened = Clone(list, list->Parent(), Activation::Inactive);
    opened->SetParent(cover, Keep::WorldPose);

    const Ref<Button> pattern = opened->GetInChildren<Button>(Search::IncludeInactive);
    for (int index = 0; index < Count(options); ++index) AddRow(*Clone(pattern, pattern->GetNode().Parent()), index);
    // The pattern is hidden only after the copies are made; AddRow switches each of those on.
    pattern->SetActive(false);
    opened->SetActive(true);
    // The list's height depends on its rows, so the layout must be done before KeepInside measures
    // it.
    Layout::RebuildNow(*opened);
    KeepInside(*opened, *cover);
}

void Dropdown::Close() {
    if (!cover) return;
    cover->SetActive(false);
    // Emptying `cover` makes a second Close do nothing and lets the next click open a list again.
    std::exchange(cover, nullptr)->Destroy();
}

// A tap anywhere but on the list closes it.
Ref<Node> Dropdown::CoverScreen() {
    const Ref<Node> node = Node::Create("DropdownCover", Canvas::RootOf(GetNode()));
    node->SetAnchors({0, 0}, {1, 1});
    const Ref<Canvas> canvas = node->Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sorting = {SortingLayer::Top, std::numeric_limits<int>::max()};
    // Created before the list joins the cover, so the list comes after it among the children.
    const Ref<Node> outside = Node::Create("Outside", node);
    outside->SetAnchors({0, 0}, {1, 1});
    outside->Add<Button>()->onPointerUp.Add(this, &Dropdown::Close);
    return node;
}

void Dropdown::AddRow(Button& row, int index) {
    row.GetNode().GetInChildren<Label>(Search::IncludeInactive)->SetText(options[index]);
    row.GetNode().SetActive(true);
    row.onClick.Add(this, [this, index] {
        // Closes first, so handlers of onValueChanged find no open list.
        Close();
        SetValue(index);
    });
}

void Dropdown::Choose(int index) {
    // With three options, 7 becomes 2. With none, the inner max keeps the upper bound at 0 instead
    // of -1.
    value = Clamp(index, 0, std::max(Count(options) - 1, 0));
    caption->SetText(options.empty() ? "" : options[value]);
}

} // namespace engine
