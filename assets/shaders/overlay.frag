in vec4 tint;
#ifdef TEXTURED
in vec2 imagePoint;
layout(binding = 0) uniform sampler2D image;

// Leans towards the larger mipmap, which keeps icons crisp.
const float SharpnessBias = -0.5;
#endif
#ifdef MASKED
in vec2 screenPoint;
layout(location = 1) uniform vec4 mask; // centre, half size
layout(location = 2) uniform float cornerRadius;
#endif

out vec4 pixel;

void main() {
    pixel = tint;
#ifdef TEXTURED
    pixel *= texture(image, imagePoint, SharpnessBias);
#endif
#ifdef MASKED
    vec2 beyondCorner = max(abs(screenPoint - mask.xy) - mask.zw + cornerRadius, 0.0);
    pixel *= clamp(cornerRadius + 0.5 - length(beyondCorner), 0.0, 1.0);
#endif
}
