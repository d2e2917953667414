/*
 * Copies the look of a named screen element into an entry's own fields and writes those fields
 * onto the active elements with that name. Named finds the elements afresh for each copy and each
 * paste, so elements added or renamed in between are taken into account. The entry's fields are
 * the only store between the two steps, which means a copy has to come before a paste. The handler
 * gathers the entries below its node again before each run, then calls them one after another.
 */
#include "games/tilematch/bench/PairLayoutCopier.h"

#include <functional>

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

namespace Ziriz2::Tool {

REGISTER_CLASS(UIEditData);
REGISTER_CLASS(UIEditDataHandler);

namespace {

// Every active node of that name, in the scene's order.
std::vector<Node*> Named(const std::string& name) {
    std::vector<Node*> found;
    // The walk is a std::function because the lambda has to call itself by name.
    const std::function<void(Node&)> walk = [&](Node& node) {
        // An inactive node ends its whole branch, so nodes below it are not found either.
        if (!node.IsActive()) return;
        if (node.Name() == name) found.push_back(&node);
        for (Node* child : node.Children()) walk(*child);
    };
    for (Node* root : World::Roots()) walk(*root);
    return found;
}

// Rectangle values are kept as Vec3 with z at 0; pasting narrows them back to Vec2.
Vec3 Flat(Vec2 value) {
    return {value.x, value.y, 0};
}

} // namespace

void UIEditData::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uiName", uiName);
    f.Optional("applyRectTransform", applyRectTransform);
    f.Optional("applyImage", applyImage);
    f.Optional("applyTMP", applyTMP);
    f.Optional("addComponentIfNotExist", addComponentIfNotExist);
    f.Action("CopyComponent", &UIEditData::CopyComponent);
    f.Action("PasteComponent", &UIEditData::PasteComponent);
}

// The first match in scene order is the source. With no match, the values of the previous copy
// stay. A source without an image or label likewise leaves that part's fields as they were, at
// first their defaults, such as 40 for `tmpSize`.
void UIEditData::CopyComponent() {
    const std::vector<Node*> found = Named(uiName);
    if (found.empty()) return;
    Node& from = *found.front();
    uiGameObjectCopied = &from;
    CopyRectTransformData(from);
    if (const Ref<Image> image = from.Get<Image>()) CopyImageData(*image);
    if (const Ref<Label> label = from.Get<Label>()) CopyTMPData(*label);
}

// The source is pasted onto as well if it is still active under that name. The count restarts on
// each paste and takes in every matching node, even one without the wanted image or label.
void UIEditData::PasteComponent() {
    uiPasteCount = 0;
    for (Node* node : Named(uiName)) {
        if (applyRectTransform) PasteRectTransformData(*node);
        if (applyImage) {
            if (const Ref<Image> image = node->Get<Image>()) PasteImageData(*image);
        }
        if (applyTMP) {
            if (const Ref<Label> label = node->Get<Label>()) PasteTMPData(*label);
        }
        ++uiPasteCount;
    }
}

void UIEditData::CopyRectTransformData(const Node& node) {
    anchoredPosition = Flat(node.AnchoredPosition());
    pivot = Flat(node.Pivot());
    sizeDelta = Flat(node.SizeDelta());
    anchorMax = Flat(node.AnchorMax());
    anchorMin = Flat(node.AnchorMin());
    localScale = node.LocalScale();
}

void UIEditData::CopyImageData(const Image& image) {
    imageType = image.GetType();
    imageSprite = image.GetSprite();
    imageColor = image.GetColor();
    imagePixelsPerUnitMultiplier = image.PixelsPerUnit();
    imageFillAmount = image.FillAmount();
    imagePreserveAspect = image.KeepAspect();
}

void UIEditData::CopyTMPData(const Label& label) {
    tmpFont = label.Format().font;
    tmpSize = label.FontSize();
    tmpColor = label.GetColor();
}

void UIEditData::PasteRectTransformData(Node& node) const {
    node.SetAnchoredPosition(Vec2(anchoredPosition));
    node.SetPivot(Vec2(pivot));
    node.SetSizeDelta(Vec2(sizeDelta));
    node.SetAnchors(Vec2(anchorMin), Vec2(anchorMax));
    node.SetLocalScale(localScale);
}

void UIEditData::PasteImageData(Image& image) const {
    image.SetType(imageType);
    image.SetSprite(imageSprite);
    image.SetColor(imageColor);
    image.SetPixelsPerUnit(imagePixelsPerUnitMultiplier);
    image.SetFillAmount(imageFillAmount);
    image.SetKeepAspect(imagePreserveAspect);
}

void UIEditData::PasteTMPData(Label& label) const {
    label.SetFont(tmpFont);
    label.SetFontSize(tmpSize);
    label.SetColor(tmpColor);
}

void UIEditDataHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("CopyComponent", &UIEditDataHandler::CopyComponent);
    f.Action("ApplyAll", &UIEditDataHandler::ApplyAll);
    f.Action("ClearData", &UIEditDataHandler::ClearData);
    f.Action("RemoveAllEditComponents", &UIEditDataHandler::RemoveAllEditComponents);
}

void UIEditDataHandler::Collect() {
    // Entries on inactive nodes are included, although the elements they name must be active to be
    // found.
    dataList = GetNode().GetAllInChildren<UIEditData>(Search::IncludeInactive);
}

void UIEditDataHandler::CopyComponent() {
    Collect();
    // Counts entries, including those whose name matches no element.
    copiedCount = static_cast<int>(dataList.size());
    for (const Ref<UIEditData>& data : dataList) data->CopyComponent();
}

void UIEditDataHandler::ApplyAll() {
    Collect();
    appliedCount = static_cast<int>(dataList.size());
    for (const Ref<UIEditData>& data : dataList) data->PasteComponent();
}

// The entry goes on the handler's own node, and its `uiName` is left for the caller to fill.
// Image, for example, sets only `applyImage`, while All sets all three flags.
Ref<UIEditData> UIEditDataHandler::AddUIEdit(UIEditDataType type) {
    const Ref<UIEditData> data = GetNode().Add<UIEditData>();
    dataList.push_back(data);
    data->applyRectTransform = type == UIEditDataType::All || type == UIEditDataType::RectTransform;
    data->applyImage = type == UIEditDataType::All || type == UIEditDataType::Image;
    data->applyTMP = type == UIEditDataType::All || type == UIEditDataType::TMP;
    return data;
}

// Only the counts go back to zero; the list and the values held by the entries stay.
void UIEditDataHandler::ClearData() {
    appliedCount = 0;
    copiedCount = 0;
}

void UIEditDataHandler::RemoveAllEditComponents() {
    // Takes entries from the handler's own node, where AddUIEdit puts them. Those on nodes below
    // stay, and the next Collect lists them again.
    for (const Ref<UIEditData>& data : GetNode().GetAll<UIEditData>()) data->DestroyComponent();
    dataList.clear();
}

} // namespace Ziriz2::Tool
