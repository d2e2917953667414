/*
 * Shows made-up products as test ads on canvases that survive scene changes. Create instantiates a
 * template, notes its frame's height and fills in a first creative; Place then fits the frame to a
 * rectangle in pixels. The views draw on one TestAdCreatives record, whose counter sets whose turn
 * it is, and each view remembers its creative's index so that the others can avoid it.
 */
#include "platform/ads/screens/TestAdView.h"

#include <set>

#include "engine/content/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

namespace platform {

// The made-up products that test ads show.
struct TestAdCreatives : Record {
    struct Creative {
        void Describe(Fields& f) {
            f.Required("picture", picture);
            f.Required("headline", headline);
            f.Required("slogan", slogan);
        }

        Sprite picture;
        std::string headline;
        std::string slogan;
    };

    void Describe(Fields& f) override { f.Required("creatives", creatives); }
    // The next in turn that none of `inView` is, when there is one.
    size_t Next(const std::set<size_t>& inView) {
        // The list must hold at least one creative, as the index is a remainder by its size. With
        // 3 creatives, `shown` at 4 and creative 1 in view, 4 % 3 gives 1, which is taken, so 5 %
        // 3 gives 2. The loop stops after one round, so when all are in view the last one tried is
        // shown again.
        size_t index = shown++ % creatives.size();
        for (size_t tried = 1; tried < creatives.size() && inView.contains(index); ++tried)
            index = shown++ % creatives.size();
        return index;
    }

    std::vector<Creative> creatives;
    size_t shown = 0;
};

REGISTER_CLASS(TestAdCreatives);
REGISTER_CLASS(TestAdView);

namespace {

// The pages that the products' pictures lie on.
std::set<const Texture*> PicturePages() {
    // A set, because several pictures can lie on one page, which then needs reading or forgetting
    // only once.
    std::set<const Texture*> pages;
    for (const auto& shown : Resources::Load<TestAdCreatives>("GameAssets/TestAdCreatives")->creatives) {
        if (shown.picture && shown.picture.Page()) pages.insert(shown.picture.Page().get());
    }
    return pages;
}

} // namespace

Ref<TestAdView> TestAdView::Create(std::string_view templateId) {
    const Ref<Node> root = Instantiate(templateId);
    root->KeepAcrossScenes();
    const Ref<TestAdView> view = root->Get<TestAdView>();
    // Taken before any Place, which resizes the frame; the zoom is measured against this height.
    view->authoredHeight = view->frame->Size().y;
    view->ShowNextCreative();
    return view;
}

void TestAdView::ReadPicturesAhead() {
    for (const Texture* page : PicturePages()) page->DecodeAhead();
}

void TestAdView::ForgetPicturesReadAhead() {
    for (const Texture* page : PicturePages()) page->ForgetReadAhead();
}

void TestAdView::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("frame", frame);
    f.Optional("background", background);
    f.Required("picture", picture);
    f.Required("headline", headline);
    f.Optional("slogan", slogan);
    f.Optional("actionText", actionText);
    f.Optional("minWidth", minWidth);
    f.Action("OnAction", &TestAdView::OnAction);
}

void TestAdView::Place(Vec2 corner, Vec2 size) {
    Canvas::FitAll();
    const float pixelsPerUnit = Get<Canvas>()->ScaleFactor();
    // The smaller ratio wins, so the frame is never laid out narrower than minWidth. With an
    // authored height of 100, a minWidth of 320 and a place of 800 by 200, the ratios are 2 and
    // 2.5; zoom 2 lays the frame out at 400 by 100, which scales back up to 800 by 200 pixels.
    const float zoom = std::min(size.y / authoredHeight, size.x / minWidth);
    // Written as a negation so that a NaN is turned away too. An empty place leaves the frame as
    // it was and keeps the division by zoom below from dividing by zero.
    if (!(zoom > 0)) return;
    frame->SetAnchoredPosition(corner / pixelsPerUnit);
    frame->SetLocalScale(zoom / pixelsPerUnit);
    frame->SetSize(size / zoom);
}

void TestAdView::SetTextColors(Color text, Color action) {
    headline->SetColor(text);
    actionText->SetColor(action);
}

void TestAdView::SetBackgroundColor(Color color) {
    background->SetColor(color);
}

void TestAdView::ShowNextCreative() {
    // Two ads on screen at once never show the same product.
    std::set<size_t> inView;
    for (const Ref<TestAdView>& other : World::FindAll<TestAdView>()) {
        // This view's own creative doesn't count as taken, and a view that has not been filled yet
        // has none to add.
        if (other != this && other->creative) inView.insert(*other->creative);
    }
    const std::shared_ptr<TestAdCreatives> creatives = Resources::Load<TestAdCreatives>("GameAssets/TestAdCreatives");
    creative = creatives->Next(inView);
    const auto& shown = creatives->creatives.at(*creative);
    picture->SetSprite(shown.picture);
    headline->SetTerm(shown.headline);
    if (slogan) slogan->SetTerm(shown.slogan);
}

void TestAdView::Remove() {
    SetActive(false);
    GetNode().Destroy();
}

// A layout without a slogan shows the notice in its headline instead. The notice stays until the
// next creative overwrites it.
void TestAdView::OnAction() {
    (slogan ? slogan : headline)->SetTerm("TXT_TEST_AD_MADE_UP");
    onClicked();
}

} // namespace platform
