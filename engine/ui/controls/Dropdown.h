// A button that shows one option of several, and opens a list to choose another.
#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"

inline namespace engine {

class Label;

class Dropdown : public Button {
public:
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    // The chosen index stays where it still exists.
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValue(int index);

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnClicked() override;

private:
    void Open();
    void Close();
    Ref<Node> CoverScreen();
    void AddRow(Button& row, int index);
    void Choose(int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    // Inactive, and copied for each opening. Its first button is the pattern for the rows.
    Ref<Node> list;

    Ref<Node> cover;
};

} // namespace engine
