// Calls into the phone's plug-in classes, by class and method name. Here, stand-ins answer them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace platform::Plugins {

// What the stand-in throws reaches the caller. A method that has no stand-in throws, as a missing class would.
Value Call(std::string_view className, std::string_view method, const Value::List& arguments = {});

// Gives a method its stand-in, in place of any that it had.
using StandIn = std::function<Value(const Value::List& arguments)>;
void Provide(std::string_view className, std::string_view method, StandIn standIn);

// Raised before each call, with "class.method" and the arguments.
inline Event<const std::string&, const Value::List&> onCall;

} // namespace platform::Plugins
