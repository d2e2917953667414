// A tester's screen that lists the App Store transactions, each with a refund button. Nothing in the app opens it.
#pragma once

#include "framework/store/refunds/AppleRefundManager.h"

inline namespace engine {
class Label;
}

namespace zelto {

class RefundDebugPanel : public Component {
public:
    static Ref<RefundDebugPanel> CreateRuntime();

    void Describe(Fields& f) override;

protected:
    void OnStart() override;

private:
    void Refresh();
    void Close() { GetNode().Destroy(); }
    void SetStatus(const std::string& text);
    void ClearRows();
    void AddRow(const RefundableTransaction& transaction);
    void OnTransactionsFetched(const std::vector<RefundableTransaction>& transactions);
    void OnRefundRequestCompleted(const AppleRefundManager::RefundResult& result);

    Ref<Label> status;
    Ref<Node> rowTemplate;
    std::vector<Ref<Node>> rows;
};

} // namespace zelto
