/*
 * Shows the transactions that AppleRefundManager reports as a column of cloned rows and sends a
 * refund request when a row's button is clicked. Both calls to the manager are answered through
 * its events, so the panel subscribes at start, before its first fetch. A fetch clears the rows,
 * and its answer builds new ones. A submitted refund starts another fetch.
 */
#include "framework/store/refunds/RefundDebugPanel.h"

#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace zelto {
namespace {

std::string DateText(int64_t milliseconds) {
    const DateTime utc = DateTime::FromUnixMilliseconds(milliseconds);
    // A time that the calendar can't hold doesn't survive the round trip, and the row then shows
    // the raw number instead of a false date.
    const bool isInCalendar = utc.UnixMilliseconds() == milliseconds;
    return isInCalendar ? Calendar::ToLocal(utc).Format("yyyy-MM-dd HH:mm") : std::to_string(milliseconds);
}

std::string RowText(const RefundableTransaction& transaction) {
    return fmt::format("{}{}\n<size=80%>{} · {}\ntx: {}</size>", transaction.productId,
                       transaction.IsRevoked() ? "  <color=#E05555>[REFUNDED]</color>" : "", transaction.productType,
                       DateText(transaction.purchaseDate), transaction.transactionId);
}

} // namespace

REGISTER_CLASS(RefundDebugPanel);

Ref<RefundDebugPanel> RefundDebugPanel::CreateRuntime() {
    return Template<RefundDebugPanel>{"framework/store/refund-debug-panel"}.Instantiate();
}

void RefundDebugPanel::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("status", status);
    f.Required("rowTemplate", rowTemplate);
    f.Action("Refresh", &RefundDebugPanel::Refresh);
    f.Action("Close", &RefundDebugPanel::Close);
}

void RefundDebugPanel::OnStart() {
    AppleRefundManager::Ins()->transactionsFetched.Add(this, &RefundDebugPanel::OnTransactionsFetched);
    AppleRefundManager::Ins()->refundRequestCompleted.Add(this, &RefundDebugPanel::OnRefundRequestCompleted);
    Refresh();
}

void RefundDebugPanel::Refresh() {
    ClearRows();
    SetStatus("Loading transactions…");
    AppleRefundManager::Ins()->FetchAllTransactions();
}

void RefundDebugPanel::SetStatus(const std::string& text) {
    status->SetText(text);
    Log::Info("[RefundDebugPanel] {}", text);
}

void RefundDebugPanel::ClearRows() {
    // The list is emptied before the nodes go, so it holds no destroyed row and a second call
    // finds nothing to do.
    for (const Ref<Node>& row : std::exchange(rows, {})) row->Destroy();
}

void RefundDebugPanel::OnTransactionsFetched(const std::vector<RefundableTransaction>& transactions) {
    // Refresh has cleared them already, but two fetches may both be answered, and the second
    // answer would repeat each row.
    ClearRows();
    if (transactions.empty()) {
        return SetStatus("No transactions found.\n(Requires a device build signed into a Sandbox account.)");
    }
    SetStatus(fmt::format("{} transaction(s)", transactions.size()));
    for (const RefundableTransaction& transaction : transactions) AddRow(transaction);
}

void RefundDebugPanel::AddRow(const RefundableTransaction& transaction) {
    const Ref<Node> row = rows.emplace_back(Clone(rowTemplate, rowTemplate->Parent()));
    row->SetActive(true);
    row->GetInChildren<Label>()->SetText(RowText(transaction));

    const Ref<Button> button = row->GetInChildren<Button>();
    button->GetNode().GetInChildren<Label>()->SetText(transaction.IsRevoked() ? "Refunded" : "Refund");
    button->SetInteractable(!transaction.IsRevoked());
    // The handler keeps its own copy of the transaction, because the reference belongs to the
    // event's list and the click comes later.
    button->onClick.Add(this, [this, transaction] {
        SetStatus(fmt::format("Requesting refund for {}…", transaction.productId));
        AppleRefundManager::Ins()->RequestRefund(transaction.transactionId);
    });
}

void RefundDebugPanel::OnRefundRequestCompleted(const AppleRefundManager::RefundResult& result) {
    SetStatus(fmt::format("{}: {}\n{}", EnumName(result.code), result.transactionId, result.detail));
    // The new fetch replaces this message with the loading text. With the other codes the rows and
    // the message stay on screen.
    if (result.code == AppleRefundManager::ResultCode::Submitted) Refresh();
}

} // namespace zelto
