// Meshes, their shadows and loose triangles. Variants: SKINNED, LIT, TEXTURED, SHADOW.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits; // bone / 255, textured, gloss, glow

layout(location = 0) uniform mat4 worldToClip;
layout(location = 1) uniform vec4 tint;
#ifdef SKINNED
layout(location = 8) uniform mat4 toWorld[MAX_BONES];
#else
layout(location = 8) uniform mat4 toWorld[1];
#endif

#ifdef SHADOW
flat out vec4 surfaceColor;
#else
out vec4 surfaceColor;
#endif
#ifdef TEXTURED
out vec3 imagePoint; // uv, and how much of the image applies
#endif
#ifdef LIT
out vec3 worldNormal;
flat out vec2 glossAndGlow;
#endif

void main() {
#ifdef SKINNED
    mat4 placement = toWorld[int(traits.x * 255.0 + 0.5)];
#else
    mat4 placement = toWorld[0];
#endif
    gl_Position = worldToClip * (placement * vec4(position, 1.0));

#ifdef SHADOW
    surfaceColor = tint;
#else
    surfaceColor = color * tint;
#endif
#ifdef TEXTURED
    imagePoint = vec3(uv, traits.y);
#endif
#ifdef LIT
    worldNormal = normalize(mat3(placement) * normal);
    glossAndGlow = traits.zw;
#endif
}
