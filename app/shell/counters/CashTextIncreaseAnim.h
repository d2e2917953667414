// A gain that rises, fades and removes itself.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

class CashTextIncreaseAnim : public Component {
public:
    void SetValue(int value);
    void AnimUIText() { Rise(GetNode()); }
    void AnimWorldText();

    void Describe(Fields& f) override;

private:
    void Rise(Node& rect);

    Ref<Label> text;
    std::string richTextCashSprite = "<sprite name=money>";
};
