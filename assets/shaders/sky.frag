layout(location = 1) uniform vec4 overhead;
layout(location = 2) uniform vec4 horizon;

in vec3 direction;

out vec4 pixel;

void main() {
    pixel = mix(horizon, overhead, smoothstep(0.04, 0.36, normalize(direction).y));
}
