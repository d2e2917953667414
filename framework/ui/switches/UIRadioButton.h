// A button that steps through a list of named values, showing the name on its label.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Signal.h"

namespace zelto {

struct RadioNode {
    void Describe(Fields& f);

    // A term's key or a plain text.
    std::string name;
    int value = 0;
};

class UIRadioButton : public Component {
public:
    int Value() const { return current.value; }
    const std::string& DisplayValue() const { return current.name; }

    void Describe(Fields& f) override;

    Signal<int> onChanged;

protected:
    void OnStart() override;

private:
    void Select(size_t position);
    void SelectNext();

    // Where no node has it, the first is shown.
    int defaultValue = 0;
    std::vector<RadioNode> nodes;
    size_t index = 0;
    RadioNode current;
};

} // namespace zelto
