// A size fitter that loses no request made during a rebuild. The engine's watches revisions, so it needs nothing more.
#pragma once

#include "engine/ui/layout/SizeFitter.h"

namespace zelto {

class FixContentSizeFitter : public SizeFitter {};

} // namespace zelto
