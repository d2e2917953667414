// An authored address.
#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "platform/device/Browser.h"

namespace zelto {

// Holds an address that content may supply, and hands it to the browser on request.
struct LinkUrl {
    std::string url;

    void Open() const { platform::Browser::Open(url); }

    void Describe(Fields& f) { f.Optional("url", url); }
};

} // namespace zelto
