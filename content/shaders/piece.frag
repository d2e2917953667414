// A board piece: blurred up and down while its column rolls, and crossed by a slanted glint.
// _Blur runs from 0 (sharp) to 7.5, how far the picture smears each way in hundredths of its height.
// _ShineLocation is where the glint stands on the piece's diagonal from its lower left to its upper right, in the
// piece's own units from its middle (the world's, for a sprite at its native size); -9999 or anything far off shows none.
// Each is drawn only with its keyword, BLUR or SHINE, on: software OpenGL would run the blur's taps at every pixel of a
// piece at rest, whatever _Blur says, so the material that the resting pieces share has neither.
uniform float _Blur;
uniform float _ShineLocation;
uniform float _ShineWidth;
uniform vec4 _ShineColor;

const int Taps = 6;

// The sprite's own texels only, never its neighbours' in the atlas.
vec4 Sample(float offset) {
    float along = vParams.y + offset;
    if (along < 0.0 || along > 1.0) return vec4(0.0);
    return texture(uTexture, vUv + vec2(0.0, offset * vParams.w));
}

void main() {
#ifdef BLUR
    vec4 texel;
    float reach = clamp(_Blur, 0.0, 7.5) * 0.01;
    if (reach <= 0.0) {
        texel = texture(uTexture, vUv);
    } else {
        // Weighted towards the middle, so that the smear fades at its ends.
        texel = Sample(0.0);
        float total = 1.0;
        for (int tap = 1; tap <= Taps; ++tap) {
            float t = float(tap) / float(Taps);
            float weight = 1.0 - t * t;
            texel += (Sample(t * reach) + Sample(-t * reach)) * weight;
            total += 2.0 * weight;
        }
        texel /= total;
    }
#else
    vec4 texel = texture(uTexture, vUv);
#endif
    texel *= vTint;

#ifdef SHINE
    if (_ShineLocation > -9000.0) {
        // The size of the picture in the node's units, from how both change across the screen.
        vec2 size = vec2(length(vec2(dFdx(vLocal.x), dFdy(vLocal.x))) / max(length(vec2(dFdx(vParams.x), dFdy(vParams.x))), 1e-6),
                         length(vec2(dFdx(vLocal.y), dFdy(vLocal.y))) / max(length(vec2(dFdx(vParams.y), dFdy(vParams.y))), 1e-6));
        float along = dot((vParams.xy - 0.5) * size, vec2(0.70710678));
        float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 1e-3), abs(along - _ShineLocation));
        texel.rgb = mix(texel.rgb, _ShineColor.rgb * texel.a, band * _ShineColor.a);
    }
#endif
    fragColor = texel;
}
