// A full-screen cover that grows from the middle as a scalloped disc, with a rim of light, and a centre picture that
// turns with it. _Radius 0 covers nothing, 1 reaches the corners, 1.5 covers all; _Angle turns the scallops and the
// picture, in degrees; _Opacity fades the whole. _CenterTex is the picture; without one, the cover is plain.
uniform float _Radius;
uniform float _Angle;
uniform float _Opacity;
uniform sampler2D _CenterTex;
uniform vec4 _CenterTexRect;
uniform vec4 _RimColor;

const float Scallops = 9.0;
const float ScallopDepth = 0.045;

vec2 Turned(vec2 point, float degrees) {
    float angle = radians(degrees);
    return mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * point;
}

void main() {
    // The picture's size in the node's units, from how both change across the screen.
    vec2 size = vec2(length(vec2(dFdx(vLocal.x), dFdy(vLocal.x))) / max(length(vec2(dFdx(vParams.x), dFdy(vParams.x))), 1e-6),
                     length(vec2(dFdx(vLocal.y), dFdy(vLocal.y))) / max(length(vec2(dFdx(vParams.y), dFdy(vParams.y))), 1e-6));
    float halfDiagonal = 0.5 * length(size);
    vec2 point = Turned((vParams.xy - 0.5) * size / halfDiagonal, _Angle);
    float distance = length(point);
    float pixel = max(fwidth(distance), 1e-4);

    float radius = max(_Radius, 0.0);
    float edge = radius * (1.0 - ScallopDepth * (0.5 + 0.5 * cos(atan(point.y, point.x) * Scallops)));
    float cover = (1.0 - smoothstep(edge - pixel, edge + pixel, distance)) * step(0.0001, radius);
    vec4 color = texture(uTexture, vUv) * vTint;
    // Light along the rim, fading in from the edge.
    float rim = smoothstep(edge - 0.06, edge, distance) * cover;
    color.rgb = mix(color.rgb, _RimColor.rgb * color.a, rim * _RimColor.a);

    if (_CenterTexRect.z != 0.0) {
        // The picture grows with the cover, well inside it, to a fifth of the half diagonal, and turns with it.
        float extent = min(radius * 0.55, 0.2);
        vec2 inPicture = point / max(extent, 1e-4) * 0.5 + 0.5;
        if (all(greaterThanEqual(inPicture, vec2(0.0))) && all(lessThanEqual(inPicture, vec2(1.0)))) {
            vec4 picture = texture(_CenterTex, _CenterTexRect.xy + inPicture * _CenterTexRect.zw);
            color = picture * color.a + color * (1.0 - picture.a);
        }
    }
    fragColor = color * cover * clamp(_Opacity, 0.0, 1.0);
}
