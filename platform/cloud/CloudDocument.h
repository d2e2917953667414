// One document of the cloud's database. Each call fails with a CloudError unless the server confirms it.
#pragma once

#include "platform/cloud/Cloud.h"

namespace platform {

class CloudDocument {
public:
    CloudDocument(std::string_view collection, std::string_view id);

    // Empty when the server says that there is none.
    Task<std::optional<Value>> Read() const;
    Task<> Replace(Value fields) const;
    // Sets fields by their dotted paths, in order. Refused when there is no document.
    Task<> Update(Value::Map fields) const;
    Task<> Delete() const;

private:
    std::string path;
};

} // namespace platform
