// A plate: its shape's picture in white, filled with its material tiled once per unit of the drawn size (_Size), lit
// from the top left along the shape's edge, washed white by _Intensity (a booster's hit, an undo) and faded by _Fade.
uniform sampler2D _FillTex;
uniform vec4 _FillTexRect;
uniform vec4 _Size;
uniform float _Intensity;
uniform float _Fade;

void main() {
    vec4 shape = texture(uTexture, vUv);
    vec3 fill = vec3(1.0);
    if (_FillTexRect.z != 0.0) {
        vec2 cell = fract(vParams.xy * max(_Size.xy, vec2(0.001)));
        fill = texture(_FillTex, _FillTexRect.xy + cell * _FillTexRect.zw).rgb;
    }
    // A bevel: the shape's alpha a little up and to the left, against its own.
    vec2 texel = vec2(dFdx(vUv.x), dFdy(vUv.y)) * 3.0;
    float lit = texture(uTexture, vUv - vec2(texel.x, -texel.y)).a;
    float shade = texture(uTexture, vUv + vec2(texel.x, -texel.y)).a;
    vec3 colour = fill * (1.0 + 0.25 * (shade - lit));
    colour = mix(colour, vec3(1.0), clamp(_Intensity, 0.0, 1.0) * 0.6);
    float alpha = shape.a * vTint.a * clamp(_Fade, 0.0, 1.0);
    fragColor = vec4(colour * vTint.rgb * alpha, alpha);
}
