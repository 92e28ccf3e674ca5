// The ribbon of one trail: this frame's new nodes join the ring of nodes, and each node becomes two vertices.
layout(local_size_x = 16) in;

struct Node {
    vec3 pos;
    float time;
    vec4 color;
};

layout(std430, binding = 0) readonly buffer _InputBuffer { Node inputs[]; };
layout(std430, binding = 1) buffer _NodeBuffer { Node nodes[]; };
layout(std430, binding = 2) writeonly buffer _VertexBuffer { float vertexData[]; };

uniform int _NodeNumPerTrail;
uniform int _InputNum;
uniform int _TotalInputIdx;
uniform int _BufferSize;
uniform float _Time;
uniform float _Life;
uniform vec3 _ToCameraDir;
uniform vec3 _CameraPos;
uniform float _StartWidth;
uniform float _EndWidth;

const int VertexFloats = 9;

int RingOf(int age) {
    int newer = _TotalInputIdx - age; // the remainder of a negative number is undefined
    return newer < 0 ? 0 : newer % _BufferSize;
}

// A node as it stands after this frame: the ones added now are read from the input, since other threads write them.
Node NodeOfAge(int age) {
    if (age < _InputNum)
        return inputs[_InputNum - 1 - age];
    return nodes[RingOf(age)];
}

void WriteVertex(int index, vec3 position, vec2 uv, vec4 color) {
    int at = index * VertexFloats;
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
    int age = int(gl_GlobalInvocationID.x);
    if (age >= _BufferSize)
        return;
    if (age < _InputNum)
        nodes[RingOf(age)] = inputs[_InputNum - 1 - age];

    Node node = NodeOfAge(age);
    bool written = age <= _TotalInputIdx;
    float life = written ? clamp((_Time - node.time) / max(_Life, 1e-4), 0.0, 1.0) : 1.0;
    vec3 newer = age > 0 ? NodeOfAge(age - 1).pos : node.pos;
    vec3 older = age + 1 <= _TotalInputIdx && age + 1 < _BufferSize ? NodeOfAge(age + 1).pos : node.pos;
    vec3 along = newer - older;
    vec3 toCamera = dot(_ToCameraDir, _ToCameraDir) > 0.0 ? _ToCameraDir : _CameraPos - node.pos;
    vec3 side = cross(along, toCamera);
    float sideLength = length(side);
    side = sideLength > 1e-6 ? side / sideLength : vec3(0.0);
    float width = life < 1.0 ? mix(_StartWidth, _EndWidth, life) * 0.5 : 0.0;
    vec4 color = node.color.a > 0.0 ? node.color : vec4(1.0);
    WriteVertex(2 * age, node.pos - side * width, vec2(life, 0.0), color);
    WriteVertex(2 * age + 1, node.pos + side * width, vec2(life, 1.0), color);
}
