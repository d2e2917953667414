// Showpiece lettering: a dilated, textured and bevelled face with an outline, over a glow and an underlay.
// Lengths are fractions of the distance field's spread, a quarter of the font size.
// vParams: the place within the whole text, 0 for the pass behind the letters or 1 for the faces, the field's change per unit of u.
uniform float _FaceDilate;
uniform sampler2D _FaceTex;
uniform vec4 _FaceTexRect;
uniform float _OutlineWidth, _OutlineSoftness;
uniform vec4 _OutlineColor;
uniform float _Bevel, _BevelWidth, _BevelOffset, _BevelRoundness;
uniform float _LightAngle, _SpecularPower, _Reflectivity, _Diffuse, _Ambient;
uniform vec4 _SpecularColor;
uniform float _UnderlayOffsetX, _UnderlayOffsetY, _UnderlayDilate, _UnderlaySoftness;
uniform vec4 _UnderlayColor;
uniform float _GlowOffset, _GlowInner, _GlowOuter, _GlowPower;
uniform vec4 _GlowColor;

// How deep inside the dilated face a point lies, `offset` right of and above this one.
float Depth(vec2 offset) {
    vec2 size = vec2(textureSize(uTexture, 0));
    vec2 uvPerSpread = vec2(1.0, -size.x / size.y) * 0.5 / vParams.w;
    return texture(uTexture, vUv + offset * uvPerSpread).r * 2.0 - 1.0 + _FaceDilate * 0.5;
}

float Cover(float depth, float softness) {
    return clamp(depth / softness + 0.5, 0.0, 1.0);
}

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

vec4 Over(vec4 top, vec4 bottom) {
    return top + bottom * (1.0 - top.a);
}

vec4 Behind(float depth, float pixel) {
    vec4 color = vec4(0.0);
#ifdef GLOW
    float fromGlow = depth + _GlowOffset;
    float glow = 1.0 - clamp(abs(fromGlow) / max(fromGlow < 0.0 ? _GlowOuter * 1.5 : _GlowInner, pixel), 0.0, 1.0);
    color = Premultiplied(_GlowColor) * pow(glow, 1.0 / max(_GlowPower, 0.01));
#endif
#ifdef UNDERLAY
    float underlay = Depth(-vec2(_UnderlayOffsetX, _UnderlayOffsetY)) + _UnderlayDilate * 0.75;
    color = Over(Premultiplied(_UnderlayColor) * Cover(underlay, max(_UnderlaySoftness * 0.5, pixel)), color);
#endif
    // Nothing may reach the rim of the glyph's cell, where it would be cut off square.
    return color * clamp((depth - _FaceDilate * 0.5 + 1.0) * 8.0 - 0.5, 0.0, 1.0);
}

vec3 Bevelled(vec3 color, float depth) {
    const float reach = 0.08;
    vec2 inward = vec2(Depth(vec2(reach, 0.0)) - Depth(vec2(-reach, 0.0)),
                       Depth(vec2(0.0, reach)) - Depth(vec2(0.0, -reach))) / (2.0 * reach);
    float climbed = clamp((depth + _BevelOffset) / max(_OutlineWidth + _BevelWidth * 2.0, 0.01), 0.0, 1.0);
    float slope = 1.0 - smoothstep(1.0 - max(_BevelRoundness, 0.01), 1.0, climbed);
    vec3 normal = normalize(vec3(-inward * slope * _Bevel * 4.0, 1.0));
    // An angle of pi lights the letters from above.
    vec3 light = normalize(vec3(sin(_LightAngle), -cos(_LightAngle), 1.0));
    float lit = max(dot(normal, light), 0.0);
    float shade = mix(_Ambient, 1.0, normal.z) * (1.0 + (lit - light.z) * (_Bevel + _Diffuse) * 2.0);
    return color * shade + _SpecularColor.rgb * pow(lit, _Reflectivity * 2.0) * _SpecularPower * 0.4;
}

vec4 Face(float depth, float pixel) {
    vec3 color = vColor.rgb;
    if (_FaceTexRect.z != 0.0) color *= texture(_FaceTex, _FaceTexRect.xy + clamp(vParams.xy, 0.0, 1.0) * _FaceTexRect.zw).rgb;
    float rim = _OutlineWidth * 0.5;
    if (rim > 0.0) color = mix(color, _OutlineColor.rgb, _OutlineColor.a * (1.0 - Cover(depth - rim, pixel)));
#ifdef BEVEL
    color = min(Bevelled(color, depth), 1.0);
#endif
    return vec4(color, 1.0) * Cover(depth + rim, max(_OutlineSoftness, pixel));
}

void main() {
    float depth = Depth(vec2(0.0));
    float pixel = 2.0 * length(vec2(dFdx(vUv.x), dFdy(vUv.x))) * vParams.w;
    fragColor = (vParams.z < 0.5 ? Behind(depth, pixel) : Face(depth, pixel)) * vColor.a;
}
