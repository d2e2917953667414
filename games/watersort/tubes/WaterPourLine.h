// The stream that falls into a tube while another pours into it: a sprite in the layer colour, narrowed from the
// side as the pour runs dry.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace CoreKavo {

class WaterSortConfig;

class WaterPourLine : public Component {
public:
    void Describe(Fields& f) override;

    // The palette that `SetColor` looks colour ids up in.
    void SetPalette(const WaterSortConfig* config, int paletteId);
    void Show(bool shown);
    // A colour the palette lacks gives a clear stream.
    void SetColor(int colorId);
    // The local x scale; y and z are kept.
    void SetScale(float scale);

    Ref<Image> sprite;

private:
    const WaterSortConfig* config = nullptr;
    int paletteId = 0;
};

} // namespace CoreKavo
