// A screw's picture, washed white by _Intensity (an undo's glide) and faded by _Fade (off the board and back).
uniform float _Intensity;
uniform float _Fade;

void main() {
    vec4 texel = texture(uTexture, vUv) * vTint;
    texel.rgb = mix(texel.rgb, vec3(texel.a), clamp(_Intensity, 0.0, 1.0) * 0.5);
    fragColor = texel * clamp(_Fade, 0.0, 1.0);
}
