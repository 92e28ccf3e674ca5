// Which trails a camera sees: a trail is in view when one of its nodes lies inside the four side planes.
layout(local_size_x = 32) in;

struct Node {
    vec3 pos;
    float time;
    vec4 color;
};

uniform int _TrailNum;
uniform int _NodeNumPerTrail;
uniform vec3 _CameraPos;
uniform float _CameraFrustumNormals[12]; // the four x values, then the four y values, then the four z values

#ifdef KERNEL_ClearIsInView
layout(std430, binding = 0) writeonly buffer _IsInViewW { uint isInViewW[]; };

void main() {
    int trail = int(gl_GlobalInvocationID.x);
    if (trail < _TrailNum)
        isInViewW[trail] = 0u;
}
#endif

#ifdef KERNEL_UpdateIsInView
layout(std430, binding = 0) writeonly buffer _IsInViewW { uint isInViewW[]; };
layout(std430, binding = 1) readonly buffer _NodeBuffer { Node nodes[]; };

void main() {
    int index = int(gl_GlobalInvocationID.x);
    if (index >= _TrailNum * _NodeNumPerTrail)
        return;
    vec3 offset = nodes[index].pos - _CameraPos;
    for (int plane = 0; plane < 4; ++plane) {
        vec3 normal = vec3(_CameraFrustumNormals[plane], _CameraFrustumNormals[plane + 4],
                           _CameraFrustumNormals[plane + 8]);
        if (dot(normal, offset) < 0.0)
            return;
    }
    isInViewW[index / _NodeNumPerTrail] = 1u;
}
#endif

#ifdef KERNEL_UpdateTrailAppend
layout(std430, binding = 0) readonly buffer _IsInView { uint isInView[]; };
layout(std430, binding = 1) buffer _IsInViewAppend {
    uint visibleCount;
    uint padding[3];
    uint visibleTrails[];
};

void main() {
    int trail = int(gl_GlobalInvocationID.x);
    if (trail < _TrailNum && isInView[trail] != 0u)
        visibleTrails[atomicAdd(visibleCount, 1u)] = uint(trail);
}
#endif
