// Pulls a trail's corners from its vertex buffer, through the shared triangle list of one trail.
layout(std430, binding = 0) readonly buffer _VertexBuffer { float vertexData[]; };
layout(std430, binding = 1) readonly buffer _IndexBuffer { uint indices[]; };
#ifdef GPUTRAIL_TRAIL_INDEX_ON
layout(std430, binding = 2) readonly buffer _TrailIndexBuffer {
    uint visibleCount;
    uint padding[3];
    uint visibleTrails[];
};
#endif

uniform mat4 _WorldToClip;
uniform int _VertexNumPerTrail;

out vec2 vUv;
out vec4 vColor;

void main() {
#ifdef GPUTRAIL_TRAIL_INDEX_ON
    int trail = int(visibleTrails[gl_InstanceID]);
#else
    int trail = gl_InstanceID;
#endif
    int at = (int(indices[gl_VertexID]) + trail * _VertexNumPerTrail) * 9;
    vec3 position = vec3(vertexData[at], vertexData[at + 1], vertexData[at + 2]);
    vUv = vec2(vertexData[at + 3], vertexData[at + 4]);
    vColor = vec4(vertexData[at + 5], vertexData[at + 6], vertexData[at + 7], vertexData[at + 8]);
    gl_Position = _WorldToClip * vec4(position, 1.0);
}
