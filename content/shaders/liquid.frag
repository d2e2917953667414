// The liquid in a tube: up to four bands of colour from the bottom, filled to a level that stays level in the world
// however the tube turns, under an elliptical top that waves. The sprite is the inside of the tube, in white; lengths
// are in the sprite's own units (the world's, for a sprite at its native size), with the tube's axis at x = 0.
uniform vec4 _Range;                                     // x, y: the bottom and the top of the liquid
uniform float _Height0, _Height1, _Height2, _Height3, _Height4;   // the boundaries of the bands, from the bottom
uniform vec4 _Color01, _Color02, _Color03, _Color04;
uniform float _ShowColor01, _ShowColor02, _ShowColor03, _ShowColor04;   // 0 masks a band in _HiddenColor
uniform vec4 _HiddenColor;
uniform float _FillAmount;                               // 0 to 1 of the range
uniform float _SARM;                                     // scales the height of the liquid along the axis
uniform vec4 _Curve;                                     // x: how far the level bends up towards the walls
uniform float _Frequence, _Height, _Speed, _RTL;         // the ripple of the bands' boundaries
uniform float _UseElip;
uniform vec4 _ElipColor, _ElipWidth, _ElipHeight;        // x of each: the top's half width and half height
uniform sampler2D _ElipTexture;
uniform vec4 _ElipTextureRect;
uniform float _Elip_Wave_Frequence, _Elip_Wave_Height, _Elip_Wave_Speed;

float Wave(float across, float frequency, float height, float speed) {
    float direction = _RTL > 0.5 ? -1.0 : 1.0;
    return height * sin(across * frequency - direction * speed * uTime);
}

void main() {
    vec4 inside = texture(uTexture, vUv) * vTint;
    vec2 point = vLocal.xy;
    vec2 up = vLocal.zw;
    // The point's height above the bottom of the axis and its place across, both square to the world, across counted
    // from where the level crosses the axis.
    float level = mix(_Range.x, _Range.y, clamp(_FillAmount, 0.0, 1.0)) - _Range.x;
    vec2 fromBottom = point - vec2(0.0, _Range.x);
    vec2 right = vec2(up.y, -up.x);
    float across = dot(fromBottom - vec2(0.0, level * _SARM), right);
    float height = dot(fromBottom, up) - _Curve.x * across * across;
    // A line that crosses the axis at a given height keeps the volume below it as the tube turns.
    float scale = _SARM * up.y;
    float pixel = max(fwidth(height), 1e-4);

    float ripple = Wave(across, _Frequence, _Height, _Speed);
    float surfaceWave = Wave(across, _Elip_Wave_Frequence, _Elip_Wave_Height, _Elip_Wave_Speed);
    float surface = level * scale + surfaceWave;
    float wet = (1.0 - smoothstep(-pixel, pixel, height - surface)) * step(_Range.x, point.y) *
                step(point.y, _Range.y) * step(0.001, level);

    // The first band whose top lies above the point; boundaries past the tube's capacity are never reached. Above the
    // surface, the top band's colour goes on for the elliptical top.
    float h = min(height - ripple, level * scale - 2.0 * pixel);
    vec4 color = _Color01;
    float shown = _ShowColor01;
    if (h >= (_Height1 - _Range.x) * scale) {
        color = _Color02;
        shown = _ShowColor02;
        if (h >= (_Height2 - _Range.x) * scale) {
            color = _Color03;
            shown = _ShowColor03;
            if (h >= (_Height3 - _Range.x) * scale) {
                color = _Color04;
                shown = _ShowColor04;
            }
        }
    }
    color = mix(_HiddenColor, color, clamp(shown, 0.0, 1.0));
    // Rounder in the middle, as a glass cylinder shows it.
    float side = vParams.x * 2.0 - 1.0;
    vec3 body = color.rgb * (1.04 - 0.3 * side * side) + vec3(0.16) * smoothstep(0.5, 0.0, abs(side + 0.45));
    vec4 liquid = vec4(body, 1.0) * (color.a * wet);

    if (_UseElip > 0.5 && level > 0.001) {
        vec2 radii = max(vec2(_ElipWidth.x, _ElipHeight.x), vec2(1e-3));
        vec2 onTop = vec2(across / radii.x, (height - surface) / radii.y);
        float rim = length(onTop);
        float edge = pixel / radii.y;
        float top = (1.0 - smoothstep(1.0 - edge, 1.0 + edge, rim)) * step(point.y, _Range.y + radii.y);
        vec4 tint = _ElipColor;
        if (_ElipTextureRect.z != 0.0)
            tint *= texture(_ElipTexture, _ElipTextureRect.xy + (onTop * 0.5 + 0.5) * _ElipTextureRect.zw);
        vec3 lit = tint.rgb * (0.92 + 0.16 * onTop.y) + vec3(0.25) * smoothstep(0.6, 1.0, rim);
        float cover = top * tint.a * color.a;
        liquid = liquid * (1.0 - cover) + vec4(lit, 1.0) * cover;
    }
    fragColor = liquid * inside.a;
}
