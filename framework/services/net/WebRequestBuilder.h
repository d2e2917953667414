// Makes the queries and the forms, plain or encrypted, that the REST client sends.
#pragma once

#include "engine/core/Value.h"
#include "platform/http/HttpMessage.h"

namespace zelto {

// Raw keys and values: escaping is done here. A text goes as it is, anything else as JSON; a record is ToValue(record).
using KeyValues = std::vector<std::pair<std::string, Value>>;

namespace WebRequestBuilder {

// The address always gets its "?".
platform::HttpRequest Get(const std::string& url, const KeyValues& queries = {});
platform::HttpRequest Post(const std::string& url, const platform::FormFields& form, const KeyValues& queries = {});

// A null value is logged, and makes the whole form empty.
platform::FormFields BuilForm(const KeyValues& data);
platform::FormFields BuilForm(const Value::Map& data);
// A repeated key is logged and left out.
Value::Map ToDict(const KeyValues& data);

// The pairs as one JSON object of texts, enciphered in the field "data".
platform::FormFields BuilFormWithEncryptByKey(std::string_view key, const KeyValues& data);
// The same under xxteaKey. Throws while that is unset.
platform::FormFields BuilFormWithEncrypt(const KeyValues& data);
inline std::string xxteaKey;

} // namespace WebRequestBuilder
} // namespace zelto
