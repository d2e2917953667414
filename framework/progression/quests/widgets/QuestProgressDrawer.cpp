/*
 * Shows quest progress in a drawer, one quest per opening. Updated quests worth showing join a
 * queue that belongs to the class, not to one drawer, so they can wait while the drawer is busy.
 * Each opening takes the first quest and sets the bar to its earlier value, then moves it to the
 * new one when the opening ends. Closing starts the next round a frame later if quests are left.
 */
#include "framework/progression/quests/widgets/QuestProgressDrawer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {
namespace {

constexpr const char* DrawerName = "QuestProgress";
constexpr size_t PendingCapacity = 10;

// The earlier value must be below the requirement. With 5 required, a step from 3 to 5 is shown,
// but one from 5 to 6 is not.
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
    // The same subscriber serves each call, so removing it first leaves a single subscription
    // however often Init runs.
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
        // The quests stay in the queue when there is no drawer.
        Log::Warning("QuestProgress does not configured!!");
    } else if (drawer->IsClosed() && !openInNextFrame) {
        drawer->Open();
    }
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
    // Split from UpdateUI so that the bar moves only once the drawer is fully open.
    if (currentQuest) progressor->SetValue(static_cast<float>(currentQuest->Progress().value));
}

void QuestProgressDrawer::OnClose() {
    BaseDrawer::OnClose();
    openInNextFrame = !pendingQuests.empty();
    if (openInNextFrame) OpenNextFrame();
}

Task<> QuestProgressDrawer::OpenNextFrame() {
    co_await NextFrame();
    // Must be cleared before Open, which refuses while it is set.
    openInNextFrame = false;
    Open();
}

} // namespace zelto
