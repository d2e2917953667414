/*
 * Shows a popup at once, through the queue, or only when the queue is empty, and ties its signals
 * to overridable hooks. A popup waiting for an empty queue listens for queue updates until it is
 * shown or hidden.
 */
#include "framework/ui/popups/BasePopup.h"

#include <stdexcept>

#include "engine/scene/SceneFields.h"

namespace zelto {

void BasePopup::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("Hide", &BasePopup::Hide);
}

void BasePopup::OnCreate() {
    Popup& popup = GetPopup();
    popup.onShowStart.Add(this, &BasePopup::OnShow);
    popup.onShowFinish.Add(this, &BasePopup::OnShowDone);
    popup.onHideStart.Add(this, &BasePopup::OnWillHide);
    popup.onHideFinish.Add(this, &BasePopup::OnHide);
}

// A popup hidden while it waits for an empty queue stays hidden: left waiting, it would show once the queue emptied.
void BasePopup::Hide() {
    Popups::onQueueUpdated.Remove(this, &BasePopup::ShowOnceQueueIsEmpty);
    GetPopup().Hide();
}

Popup& BasePopup::Require(const Ref<Popup>& popup, std::string_view name) {
    // Throwing here lets callers use the result without a null check.
    if (!popup) throw std::runtime_error(fmt::format("Popup {} does not exist!", name));
    return *popup;
}

void BasePopup::Present(BasePopup& popup, PopupShowMethod showMethod) {
    // With two popups queued, QUEUE_EMPTY subscribes and returns. With none, it goes on to be
    // queued like the other methods except NO_QUEUE.
    if (showMethod == PopupShowMethod::QUEUE_EMPTY && Popups::QueueCount() > 0) {
        Popups::onQueueUpdated.Add(&popup, &BasePopup::ShowOnceQueueIsEmpty);
        return;
    }
    popup.GetPopup().Show(showMethod == PopupShowMethod::NO_QUEUE ? Queueing::AtOnce : Queueing::Queued);
}

void BasePopup::ShowOnceQueueIsEmpty() {
    if (Popups::QueueCount() > 0) return;
    // Unsubscribing before Show keeps a queue update raised by the showing from calling this
    // again.
    Popups::onQueueUpdated.Remove(this, &BasePopup::ShowOnceQueueIsEmpty);
    GetPopup().Show(Queueing::Queued);
}

} // namespace zelto
