#include "framework/progression/quests/widgets/QuestProgressDrawer.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/views/Popup.h"
#include "framework/core/collections/ListExt.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {
namespace {

constexpr const char* DrawerName = "QuestProgress";
constexpr size_t PendingCapacity = 10;
// The points of its place that are looked under: close enough that no button of a top bar falls between them.
constexpr int ProbeColumns = 9;
constexpr int ProbeRows = 3;
// How often a waiting drawer looks again; unscaled, since a paused game may be what it waits on.
constexpr float RecheckSeconds = 0.2f;

bool IsNews(const std::shared_ptr<Quest>& quest) {
    return !quest->Claimed() && !quest->Detail()->silent && quest->Progress().lastValue < quest->RequireValue();
}

} // namespace

REGISTER_CLASS(QuestProgressDrawer);

void QuestProgressDrawer::Describe(Fields& f) {
    BaseDrawer::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("descriptionText", descriptionText);
    f.Required("progressor", progressor);
}

void QuestProgressDrawer::Init() {
    static const Object subscriber;
    UserQuest::Ins()->onQuestUpdated.Remove(&subscriber);
    UserQuest::Ins()->onQuestUpdated.Add(&subscriber, [](const QuestList& updated) {
        const QuestList news = ListExt::FindAll(updated, IsNews);
        if (!news.empty()) Open(news);
    });
}

void QuestProgressDrawer::Open(const QuestList& quests) {
    if (pendingQuests.size() > PendingCapacity) {
        Log::Warning("PendingQuests reaches capacity (10). Perhaps game does not config Quest Progress Drawer.");
        return;
    }
    pendingQuests.insert(pendingQuests.end(), quests.begin(), quests.end());
    Open();
}

void QuestProgressDrawer::Open() {
    if (pendingQuests.empty()) return;
    const Ref<Drawer> drawer = Drawer::Find(DrawerName);
    if (!drawer) {
        Log::Warning("QuestProgress does not configured!!");
    } else if (drawer->IsClosed() && !openInNextFrame && !waitingForPlace) {
        if (IsPlaceClear(*drawer)) {
            drawer->Open();
        } else {
            OpenWhenPlaceIsClear();
        }
    }
}

// The drawer takes no touches, so what lies under each point of its place is what it would hide. A control there, even
// one held while a level ends, is covered; a popup's own backdrop means the game beneath is dimmed and out of reach.
bool QuestProgressDrawer::IsPlaceClear(const Drawer& drawer) {
    const Rect place = Canvas::ScreenRect(drawer.GetNode());
    for (int column = 0; column < ProbeColumns; ++column) {
        for (int row = 0; row < ProbeRows; ++row) {
            const Vec2 fraction{(column + 0.5f) / ProbeColumns, (row + 0.5f) / ProbeRows};
            for (const Ref<Node>& node : HitTest::UiAt(place.At(fraction))) {
                if (node->GetInParents<Control>()) return false;
                if (node->GetInParents<Popup>()) break;
            }
        }
    }
    return true;
}

Task<> QuestProgressDrawer::OpenWhenPlaceIsClear() {
    waitingForPlace = true;
    for (;;) {
        co_await UnscaledSeconds(RecheckSeconds);
        const Ref<Drawer> drawer = Drawer::Find(DrawerName);
        if (!drawer || !drawer->IsClosed() || pendingQuests.empty() || IsPlaceClear(*drawer)) break;
    }
    waitingForPlace = false;
    Open();
}

void QuestProgressDrawer::OnOpen() {
    BaseDrawer::OnOpen();
    if (!pendingQuests.empty()) UpdateUI(ListExt::Shift(pendingQuests));
}

void QuestProgressDrawer::UpdateUI(std::shared_ptr<Quest> quest) {
    currentQuest = quest;
    if (titleText) titleText->SetTerm(quest->Detail()->displayName);
    if (descriptionText) descriptionText->SetTerm(quest->Detail()->description);
    progressor->SetRange(0, static_cast<float>(quest->ActionRequire().count));
    progressor->SetValueAtOnce(static_cast<float>(quest->Progress().lastValue));
}

void QuestProgressDrawer::OnOpenFinished() {
    BaseDrawer::OnOpenFinished();
    if (currentQuest) progressor->SetValue(static_cast<float>(currentQuest->Progress().value));
}

void QuestProgressDrawer::OnClose() {
    BaseDrawer::OnClose();
    openInNextFrame = !pendingQuests.empty();
    if (openInNextFrame) OpenNextFrame();
}

Task<> QuestProgressDrawer::OpenNextFrame() {
    co_await NextFrame();
    openInNextFrame = false;
    Open();
}

} // namespace zelto
