// All colours are premultiplied.

#ifdef SHADOW
flat in vec4 surfaceColor;
#else
in vec4 surfaceColor;
#endif
#ifdef TEXTURED
in vec3 imagePoint;
layout(binding = 0) uniform sampler2D image;
#endif
#ifdef LIT
in vec3 worldNormal;
flat in vec2 glossAndGlow;
layout(location = 2) uniform vec3 toSun;
layout(location = 3) uniform vec3 highlightNormal; // halfway between the sun and the eye

const vec3 Shade = vec3(0.80, 0.74, 0.82);
const vec3 Sunlight = vec3(0.98, 0.975, 0.96);
#endif

out vec4 pixel;

void main() {
    pixel = surfaceColor;
#ifdef TEXTURED
    pixel *= mix(vec4(1.0), texture(image, imagePoint.xy), imagePoint.z);
#endif
#ifdef LIT
    vec3 normal = normalize(worldNormal);
    float facing = dot(normal, toSun);
    // Two tones with a soft edge, and a little slope within each so that round things stay round.
    vec3 light = mix(Shade, Sunlight, smoothstep(-0.2, 0.06, facing)) + 0.07 * facing;
    float highlight = smoothstep(0.93, 0.97, dot(normal, highlightNormal)) * glossAndGlow.x;
    pixel.rgb = mix(pixel.rgb * mix(light, vec3(1.0), glossAndGlow.y), vec3(pixel.a), 0.45 * highlight);
#endif
}
