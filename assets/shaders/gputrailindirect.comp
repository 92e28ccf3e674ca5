// Many trails at once: AddNode takes one input for each trail, CreateWidth makes every trail's vertices.
layout(local_size_x = 32) in;

struct Node {
    vec3 pos;
    float time;
    vec4 color;
};

struct Trail {
    float startTime;
    int totalInputNum;
};

uniform int _TrailNum;
uniform int _NodeNumPerTrail;
uniform float _MinNodeDistance;
uniform float _Time;
uniform float _Life;
uniform vec3 _ToCameraDir;
uniform vec3 _CameraPos;
uniform float _StartWidth;
uniform float _EndWidth;

#ifdef KERNEL_AddNode
layout(std430, binding = 0) readonly buffer _InputBuffer { float inputData[]; }; // position, colour: 7 floats
layout(std430, binding = 1) buffer _TrailBufferW { Trail trailsW[]; };
layout(std430, binding = 2) buffer _NodeBufferW { Node nodesW[]; };

void main() {
    int trail = int(gl_GlobalInvocationID.x);
    if (trail >= _TrailNum)
        return;
    int at = trail * 7;
    vec3 position = vec3(inputData[at], inputData[at + 1], inputData[at + 2]);
    vec4 color = vec4(inputData[at + 3], inputData[at + 4], inputData[at + 5], inputData[at + 6]);
    Trail state = trailsW[trail];
    if (state.totalInputNum > 0) {
        int last = trail * _NodeNumPerTrail + (state.totalInputNum - 1) % _NodeNumPerTrail;
        if (distance(nodesW[last].pos, position) <= _MinNodeDistance)
            return;
    } else {
        state.startTime = _Time;
    }
    nodesW[trail * _NodeNumPerTrail + state.totalInputNum % _NodeNumPerTrail] = Node(position, _Time, color);
    state.totalInputNum += 1;
    trailsW[trail] = state;
}
#endif

#ifdef KERNEL_CreateWidth
layout(std430, binding = 0) readonly buffer _TrailBuffer { Trail trails[]; };
layout(std430, binding = 1) readonly buffer _NodeBuffer { Node nodes[]; };
layout(std430, binding = 2) writeonly buffer _VertexBuffer { float vertexData[]; };

Node NodeOfAge(int trail, int total, int age) {
    int newer = total - 1 - age; // the remainder of a negative number is undefined
    return nodes[trail * _NodeNumPerTrail + (newer < 0 ? 0 : newer % _NodeNumPerTrail)];
}

void Write(int index, vec3 position, vec2 uv, vec4 color) {
    int at = index * 9;
    vertexData[at + 0] = position.x;
    vertexData[at + 1] = position.y;
    vertexData[at + 2] = position.z;
    vertexData[at + 3] = uv.x;
    vertexData[at + 4] = uv.y;
    vertexData[at + 5] = color.r;
    vertexData[at + 6] = color.g;
    vertexData[at + 7] = color.b;
    vertexData[at + 8] = color.a;
}

void main() {
    int index = int(gl_GlobalInvocationID.x);
    if (index >= _TrailNum * _NodeNumPerTrail)
        return;
    int trail = index / _NodeNumPerTrail;
    int age = index % _NodeNumPerTrail;
    int total = trails[trail].totalInputNum;
    bool written = age < min(total, _NodeNumPerTrail);
    Node node = NodeOfAge(trail, total, age);
    float life = written ? clamp((_Time - node.time) / max(_Life, 1e-4), 0.0, 1.0) : 1.0;
    vec3 newer = age > 0 ? NodeOfAge(trail, total, age - 1).pos : node.pos;
    vec3 older = age + 1 < min(total, _NodeNumPerTrail) ? NodeOfAge(trail, total, age + 1).pos : node.pos;
    vec3 toCamera = dot(_ToCameraDir, _ToCameraDir) > 0.0 ? _ToCameraDir : _CameraPos - node.pos;
    vec3 side = cross(newer - older, toCamera);
    float sideLength = length(side);
    side = sideLength > 1e-6 ? side / sideLength : vec3(0.0);
    float width = life < 1.0 ? mix(_StartWidth, _EndWidth, life) * 0.5 : 0.0;
    vec4 color = node.color.a > 0.0 ? node.color : vec4(1.0);
    int first = trail * _NodeNumPerTrail * 2 + age * 2;
    Write(first, node.pos - side * width, vec2(life, 0.0), color);
    Write(first + 1, node.pos + side * width, vec2(life, 1.0), color);
}
#endif
