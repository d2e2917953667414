// One layer of a distance-field letter, in one colour.
// vParams: the field's value on the edge, the edge's softness, 1 for the accent colour, the field's change per unit of u.

// A sharper edge would show the field's own steps on huge letters.
const float Sharpest = 2.0 / 255.0;

void main() {
    float field = texture(uTexture, vUv).r;
    float pixel = length(vec2(dFdx(vUv.x), dFdy(vUv.x))) * vParams.w;
    float cover = clamp((field - vParams.x) / max(max(pixel, Sharpest), vParams.y) + 0.5, 0.0, 1.0);
    fragColor = mix(vTint, vec4(vAccent.rgb * vAccent.a, vAccent.a), vParams.z) * cover;
}
