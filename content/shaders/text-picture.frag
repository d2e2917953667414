// A picture within a text: it fades with the label but keeps its own colours.
void main() {
    fragColor = texture(uTexture, vUv) * vAccent.a;
}
