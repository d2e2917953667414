// The key that the game and its services share for enciphered forms.
#pragma once

#include "platform/storage/Settings.h"

namespace platform {

inline std::string FormKey() {
    return Settings::Text("services.formKey", "t4Rn0w#vAl3-k9Q");
}

} // namespace platform
