// A slanted band of light across a sprite. It crosses as _ShineLocation runs from 0 to 1, and by itself every _Period
// seconds when that is above 0.
uniform float _ShineLocation;
uniform float _ShineWidth;
uniform float _Period;
uniform vec4 _ShineColor;

const float CrossingSeconds = 0.7;

void main() {
    vec4 texel = texture(uTexture, vUv) * vTint;
    float location = _Period > 0.0 ? mod(uTime, _Period) / CrossingSeconds : _ShineLocation;
    float place = mix(vParams.x, 1.0 - vParams.y, 0.25);
    float band = 1.0 - smoothstep(0.0, _ShineWidth, abs(place - mix(-_ShineWidth, 1.0 + _ShineWidth, location)));
    fragColor = vec4(mix(texel.rgb, _ShineColor.rgb * texel.a, band * _ShineColor.a), texel.a);
}
