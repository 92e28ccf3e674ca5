/*
 * Carries out the device steps of a picture in the order given, then draws triangles from the
 * buffers that they filled. Device copies of buffers, compute kernels and draw programs are made
 * on first use and kept in maps. Run has to come before the draws that read its results, and its
 * last barrier makes those results visible to them. Sweep drops the copies whose buffers are gone,
 * while kernels and programs stay as long as the pass.
 */
#include "engine/render/gl/GpuPass.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// The count itself takes the first 4 of these bytes, which is what GpuCopyCounter copies.
constexpr std::size_t CounterBytes = 16;
constexpr GLint MinimumComputeVersion = 31; ///< OpenGL ES 3.1.

// One flag for the whole process, so that the question can be asked without a GpuPass at hand. It
// is false until a GpuPass has been made, and the latest one made decides it.
bool& ComputeSeen() {
    static bool seen = false;
    return seen;
}

GlObject BuildKernel(const std::string& program, const std::string& kernel) {
    const std::string source =
        fmt::format("#version 310 es\nprecision highp float;\n#define KERNEL_{}\n#line 1\n", kernel) +
        Assets::ReadText("shaders/" + program + ".comp");
    const char* text = source.c_str();
    GlObject shader = GlObject::Shader(GL_COMPUTE_SHADER);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    std::array<char, 2048> log{};
    if (status == GL_FALSE) {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("kernel {} of {} does not compile: {}", kernel, program, log.data()));
    }
    GlObject linked = GlObject::Program();
    // The shader is deleted on return, but the driver keeps it for as long as the program that it
    // is attached to.
    glAttachShader(linked, shader);
    glLinkProgram(linked);
    glGetProgramiv(linked, GL_LINK_STATUS, &status);
    if (status == GL_FALSE) {
        glGetProgramInfoLog(linked, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("kernel {} of {} does not link: {}", kernel, program, log.data()));
    }
    return linked;
}

// Sets the value on the named program directly, whether or not it is the one in use. Types not
// named in the branches are taken as a run of floats and fill a float array from its first
// element.
void SetValue(GLuint program, GLint location, const GpuParameters::Value& value) {
    std::visit(
        [&]<class T>(const T& v) {
            if constexpr (std::is_same_v<T, int>)
                glProgramUniform1i(program, location, v);
            else if constexpr (std::is_same_v<T, float>)
                glProgramUniform1f(program, location, v);
            else if constexpr (std::is_same_v<T, Vec3>)
                glProgramUniform3fv(program, location, 1, glm::value_ptr(v));
            else if constexpr (std::is_same_v<T, Vec4>)
                glProgramUniform4fv(program, location, 1, glm::value_ptr(v));
            else
                glProgramUniform1fv(program, location, static_cast<GLsizei>(v.size()), v.data());
        },
        value);
}

} // namespace

bool GpuComputeAvailable() {
    return ComputeSeen();
}

GpuPass::GpuPass() {
    GLint groups = 0;
    if (epoxy_gl_version() >= MinimumComputeVersion)
        glGetIntegeri_v(GL_MAX_COMPUTE_WORK_GROUP_COUNT, 0, &groups);
    // OpenGL ES 3.1 lets a device run compute programs and yet offer vertex shaders no storage
    // blocks, so both limits have to be above 0. A limit that was not read stays 0 and counts as
    // missing.
    GLint vertexBlocks = 0;
    glGetIntegerv(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS, &vertexBlocks);
    _available = groups > 0 && vertexBlocks > 0;
    ComputeSeen() = _available;
    if (!_available)
        Log::Message("The graphics device runs no programs of its own: what they would draw is left out.");
}

GLuint GpuPass::Device(const std::shared_ptr<GpuBuffer>& buffer) {
    auto found = _buffers.find(buffer);
    if (found == _buffers.end()) {
        GlObject name = GlObject::Buffer();
        // The copy starts out as zeros, so an append buffer begins with a count of 0. One with 64
        // bytes of elements takes 80 here.
        const std::size_t bytes = buffer->Bytes() + (buffer->Type() == GpuBuffer::Kind::Append ? CounterBytes : 0);
        const std::vector<std::byte> zeros(bytes);
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, name);
        glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(bytes), zeros.data(), GL_DYNAMIC_DRAW);
        found = _buffers.emplace(buffer, std::move(name)).first;
    }
    return found->second;
}

GLuint GpuPass::Kernel(const std::string& program, const std::string& kernel) {
    const std::string key = program + "/" + kernel;
    auto found = _kernels.find(key);
    // A kernel that fails to build throws before anything is stored, so the next call tries again.
    if (found == _kernels.end())
        found = _kernels.emplace(key, BuildKernel(program, kernel)).first;
    return found->second;
}

void GpuPass::Bind(GLuint program, const GpuParameters& parameters) {
    for (const auto& [name, value] : parameters.Values) {
        const GLint location = glGetUniformLocation(program, name.c_str());
        // A uniform that the program does not have, or that the linker dropped as unused, gives -1
        // and is passed over. One set of parameters can therefore serve programs that read
        // different parts of it.
        if (location >= 0)
            SetValue(program, location, value);
    }
    for (const auto& [name, buffer] : parameters.Buffers) {
        const GLuint block = glGetProgramResourceIndex(program, GL_SHADER_STORAGE_BLOCK, name.c_str());
        if (block == GL_INVALID_INDEX || !buffer)
            continue;
        const GLenum property = GL_BUFFER_BINDING;
        GLint binding = 0;
        // The binding number comes from the program itself, so buffers are matched by block name
        // and callers need not know the numbers.
        glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, block, 1, &property, 1, nullptr, &binding);
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(binding), Device(buffer));
    }
}

void GpuPass::Run(const std::vector<GpuStep>& steps) {
    if (!_available || steps.empty())
        return;
    for (const GpuStep& step : steps)
        std::visit([this](const auto& each) { Execute(each); }, step);
    // Lets the draws that follow see what the kernels wrote, both as storage and as indirect
    // arguments, and orders later uploads after those writes.
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_COMMAND_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
}

void GpuPass::Execute(const GpuUpload& step) {
    // The step's offset counts from the first element: offset 32 lands at byte 48 of an append
    // buffer and at byte 32 of other kinds.
    const std::size_t start = step.Buffer->Type() == GpuBuffer::Kind::Append ? CounterBytes : 0;
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, Device(step.Buffer));
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(start + step.Offset),
                    static_cast<GLsizeiptr>(step.Bytes.size()), step.Bytes.data());
}

void GpuPass::Execute(const GpuDispatch& step) {
    const GLuint program = Kernel(step.Program, step.Kernel);
    glUseProgram(program);
    Bind(program, step.Parameters);
    // A step that asks for 0 groups or fewer still runs one.
    glDispatchCompute(static_cast<GLuint>(std::max(step.Groups, 1)), 1, 1);
    // Without this barrier the next kernel might read storage from before this one's writes.
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
}

void GpuPass::Execute(const GpuResetCounter& step) {
    // Clears the 16 bytes ahead of the elements. The elements keep their old contents.
    const std::array<GLuint, 4> zero{};
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, Device(step.Buffer));
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, sizeof(zero), zero.data());
}

void GpuPass::Execute(const GpuCopyCounter& step) {
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
    glBindBuffer(GL_COPY_READ_BUFFER, Device(step.From));
    glBindBuffer(GL_COPY_WRITE_BUFFER, Device(step.To));
    // The target offset counts from the very start of the buffer, with nothing added for a
    // counter. In an indirect argument buffer, offset 4 makes the count the number of instances.
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, static_cast<GLintptr>(step.Offset),
                        sizeof(GLuint));
}

void GpuPass::Draw(const GpuDraw& draw, const Mat4& worldToClip) {
    if (!_available)
        return;
    // The order of the keywords is part of the key, so the same keywords in another order make a
    // second family.
    std::string key = draw.Program;
    for (const std::string& keyword : draw.Keywords)
        key += " " + keyword;
    auto family = _drawPrograms.find(key);
    if (family == _drawPrograms.end())
        family = _drawPrograms.emplace(key, ShaderFamily(draw.Program, draw.Keywords)).first;
    // Every keyword of the draw is on: its variant has all of its bits.
    family->second.Use((1U << draw.Keywords.size()) - 1U);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    const auto program = static_cast<GLuint>(current);
    glUniformMatrix4fv(glGetUniformLocation(program, "_WorldToClip"), 1, GL_FALSE, glm::value_ptr(worldToClip));
    const Color& tint = draw.Surface->Tint;
    glUniform4f(glGetUniformLocation(program, "_Tint"), tint.R, tint.G, tint.B, tint.A);
    Bind(program, draw.Parameters);

    // The programs get no vertex attributes, but OpenGL ES refuses an indirect draw without a
    // vertex array bound, so an empty one is used.
    glBindVertexArray(_noVertices);
    glEnable(GL_BLEND);
    // The programs give premultiplied colours, as every other surface does.
    glBlendFunc(GL_ONE, draw.Surface->Blend == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // ScenePass draws hidden parts just before this with the depth test reversed, so it has to be
    // set back here.
    glDepthFunc(GL_LEQUAL);
    // With arguments, the device takes the vertex and instance counts from the buffer and the
    // processor never reads them back.
    if (draw.Arguments) {
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, Device(draw.Arguments));
        glDrawArraysIndirect(GL_TRIANGLES, nullptr);
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, 0, draw.VerticesPerInstance, draw.Instances);
    }
    // An additive draw changed the blending, so the usual one is put back for what comes next.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GpuPass::Sweep() {
    // Keys are ordered by owner, which still holds once a buffer has expired, and a new buffer at
    // an old address is not mistaken for it. Erasing deletes driver objects, so the context must
    // be current.
    std::erase_if(_buffers, [](const auto& entry) { return entry.first.expired(); });
}

} // namespace Engine
