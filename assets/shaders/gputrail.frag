// Fades from the head of the trail to its tail, in premultiplied colour.
in vec2 vUv;
in vec4 vColor;

uniform vec4 _Tint;

out vec4 outColor;

void main() {
    vec4 color = _Tint * vColor;
    float alpha = color.a * (1.0 - vUv.x);
    outColor = vec4(color.rgb * alpha, alpha);
}
