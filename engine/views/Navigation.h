// Which views are current. The "NAME.navigation.yaml" tables map game events to views; the state outlives scenes, so a
// view that loads later shows if it is a current one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

class Navigation {
public:
    // For GameEventBus. An event that no table names changes nothing.
    static void Follow(std::string_view event);

    // As "Category/Name".
    static const std::vector<std::string>& Current();
    static bool IsCurrent(std::string_view viewId);

    // Where tables share an event, the one whose `mode` this gives holds; failing that, one without a mode.
    static inline std::function<std::string()> currentMode;
};

} // namespace engine
