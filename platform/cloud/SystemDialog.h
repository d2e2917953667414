// A question that the phone itself would ask, above everything that the game draws.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"

namespace platform {

class SystemDialog : public Component {
public:
    // Shows a template that has this on its root, whatever scenes come and go. True for a yes.
    static Task<bool> Ask(std::string_view templateId);

    void Describe(Fields& f) override;

private:
    void Answer(bool yes);

    CompletionSource<bool> answer;
};

} // namespace platform
