// A message with one button, or a question with two.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

class ConfirmationPopup : public zelto::BasePopup {
public:
    // A text that isn't given stays as authored; a button without one says OK, or Yes and No.
    struct Request {
        std::string dialogName = "Confirmation";
        std::optional<std::string> title = {};
        std::optional<std::string> description = {};
        std::optional<std::string> confirmText = {};
        Callback<> onConfirm = {};
        std::optional<std::string> cancelText = {};
        Callback<> onCancel = {};
        zelto::PopupShowMethod method = zelto::PopupShowMethod::QUEUE;
    };

    static Ref<ConfirmationPopup> ShowInfo(std::string title, std::string description,
                                           std::optional<std::string> okText = {}, Callback<> onConfirm = {});
    static Ref<ConfirmationPopup> ShowOkBtn(const Request& request);
    static Ref<ConfirmationPopup> ShowTwoBtn(const Request& request);

    // Counted from the end of its show.
    Ref<ConfirmationPopup> CloseAfterDelay(float delay);
    void SetParams(const Request& request, bool twoButtons);

    void Describe(Fields& f) override;

private:
    void Bind(Button& button, const std::optional<std::string>& text, std::string_view term, const Callback<>& answer);

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
};
