// The 2D triangles over the picture. Variants: TEXTURED, MASKED.

layout(location = 0) in vec2 position; // pixels from the top left
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

layout(location = 0) uniform vec2 screenSize;

out vec4 tint;
#ifdef TEXTURED
out vec2 imagePoint;
#endif
#ifdef MASKED
out vec2 screenPoint;
#endif

void main() {
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    tint = color;
#ifdef TEXTURED
    imagePoint = uv;
#endif
#ifdef MASKED
    screenPoint = position;
#endif
}
