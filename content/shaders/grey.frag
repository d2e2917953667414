// Drains the colour from a sprite, for what is locked or cannot be used.
uniform float _Amount;

void main() {
    vec4 texel = texture(uTexture, vUv) * vTint;
    float brightness = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    fragColor = vec4(mix(texel.rgb, vec3(brightness), _Amount), texel.a);
}
