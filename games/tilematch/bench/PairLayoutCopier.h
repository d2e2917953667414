// The workbench "PairLayoutCopier": a designer copies the layout of one screen element, by its name, and pastes it
// onto every other active element of that name: its rectangle (anchored position, pivot, size delta, anchors,
// scale), its image (type, sprite, colour, pixels per unit, fill) and its label (typeface, size, colour), each part
// only where the element has it and the entry asks for it. A handler copies or pastes all the entries under it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

inline namespace engine {
class Label;
}

namespace Ziriz2::Tool {

enum class UIEditDataType { All = 0, RectTransform = 1, Image = 2, TMP = 3 };

class UIEditData : public Component {
public:
    void Describe(Fields& f) override;

    void CopyComponent();
    void PasteComponent();
    void ResetComponent() {}

    std::string uiName;
    int uiPasteCount = 0;
    Ref<Node> uiGameObjectCopied;
    bool applyRectTransform = false;
    bool applyImage = false;
    bool applyTMP = false;
    bool addComponentIfNotExist = false;

    Vec3 anchoredPosition{0}, pivot{0}, sizeDelta{0}, anchorMax{0}, anchorMin{0};
    Vec3 localScale{1};
    Image::Type imageType = Image::Type::Auto;
    Sprite imageSprite;
    Color imageColor{1, 1, 1, 1};
    float imagePixelsPerUnitMultiplier = 1;
    float imageFillAmount = 1;
    bool imagePreserveAspect = false;
    Color tmpColor{1, 1, 1, 1};
    Typeface tmpFont = Typeface::Black;
    float tmpSize = 40;

private:
    void CopyRectTransformData(const Node& node);
    void CopyImageData(const Image& image);
    void CopyTMPData(const Label& label);
    void PasteRectTransformData(Node& node) const;
    void PasteImageData(Image& image) const;
    void PasteTMPData(Label& label) const;
};

class UIEditDataHandler : public Component {
public:
    void Describe(Fields& f) override;

    void CopyComponent();
    void ApplyAll();
    Ref<UIEditData> AddUIEdit(UIEditDataType type);
    void ClearData();
    void RemoveAllEditComponents();

    std::vector<Ref<UIEditData>> dataList;
    int appliedCount = 0;
    int copiedCount = 0;

private:
    void Collect();
};

} // namespace Ziriz2::Tool
