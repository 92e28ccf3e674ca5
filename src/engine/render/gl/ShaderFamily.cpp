/*
 * Builds one GL program per feature set from a vertex and a fragment source, compiled on first use
 * and then kept. Use looks the variant up and, on a miss, has Build compile and link both sources
 * behind the same preamble. A failure in either step throws with the driver's log before anything
 * is stored, so the next Use of that variant tries again.
 */
#include "engine/render/gl/ShaderFamily.h"

#include "engine/core/Assets.h"
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

using InfoLog = std::array<char, 2048>;

GlObject Compile(GLenum stage, const std::string& preamble, const std::string& file) {
    const std::string source = preamble + Assets::ReadText("shaders/" + file);
    const char* text = source.c_str();
    GlObject shader = GlObject::Shader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("shader {} does not compile: {}", file, log.data()));
    }
    return shader;
}

} // namespace

void ShaderFamily::Use(unsigned variant) {
    auto found = _programs.find(variant);
    if (found == _programs.end()) {
        found = _programs.emplace(variant, Build(variant)).first;
    }
    glUseProgram(found->second);
}

GlObject ShaderFamily::Build(unsigned variant) const {
    // GLSL accepts #version only at the very start, so this text precedes the defines and the
    // file's own text.
    std::string preamble = fmt::format(
        "#version 310 es\nprecision highp float;\nprecision highp sampler2D;\n#define MAX_BONES {}\n", MaxMeshBones);
    for (std::size_t feature = 0; feature < _features.size(); ++feature) {
        // Variant 5, binary 101, defines features 0 and 2. Bits past the end of the list define
        // nothing.
        if ((variant >> feature & 1U) != 0) {
            preamble += fmt::format("#define {}\n", _features[feature]);
        }
    }
    // Restarts the line count, so that the driver's messages give lines of the file and not of the
    // joined text.
    preamble += "#line 1\n";

    GlObject program = GlObject::Program();
    // The shader is a temporary that ends with this statement; GL keeps an attached shader alive
    // for as long as the program holds it.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, preamble, _name + ".vert"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, preamble, _name + ".frag"));
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("shader {} does not link: {}", _name, log.data()));
    }
    return program;
}

} // namespace Engine
