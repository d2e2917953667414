// The base of configuration assets that are not singletons.
#pragma once

#include "engine/content/Record.h"

namespace zelto {

class BaseScriptableObject : public Record {};

} // namespace zelto
