// The looks that a UISwitcher drives: each sets something on its own node to an "on" or an "off" value.
#pragma once

#include <string>

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace zelto {

class UISwitchTarget : public Component {
public:
    virtual bool On() const { return isOn; }
    virtual void SetOn(bool value) { isOn = value; }

private:
    bool isOn = false;
};

class UISwitchColorTarget : public UISwitchTarget {
public:
    void SetOn(bool value) override;
    void Describe(Fields& f) override;

private:
    Color on{1, 1, 1, 1};
    Color off{1, 0, 0, 1};
};

class UISwitchImageTarget : public UISwitchTarget {
public:
    void SetOn(bool value) override;
    void Describe(Fields& f) override;

private:
    Sprite on;
    Sprite off;
};

class UISwitchTextTarget : public UISwitchTarget {
public:
    void SetOn(bool value) override;
    void Describe(Fields& f) override;

private:
    // Each is a term's key or a plain text.
    std::string on;
    std::string off;
};

} // namespace zelto
