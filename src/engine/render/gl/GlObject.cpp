/*
 * Pairs each driver name with the call that deletes it, so that what a GlObject owns is freed when
 * it ends. A name of 0 means that nothing is owned.
 */
#include "engine/render/gl/GlObject.h"

namespace Engine {
namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

} // namespace

GlObject::~GlObject() {
    // Default and moved-from objects hold 0, and a default one has no release function to call.
    if (_name != 0) {
        _release(_name);
    }
}

GlObject GlObject::Buffer() {
    return {Generate(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

GlObject GlObject::VertexArray() {
    return {Generate(glGenVertexArrays), [](GLuint name) { glDeleteVertexArrays(1, &name); }};
}

GlObject GlObject::Texture() {
    return {Generate(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
}

GlObject GlObject::Renderbuffer() {
    return {Generate(glGenRenderbuffers), [](GLuint name) { glDeleteRenderbuffers(1, &name); }};
}

GlObject GlObject::Framebuffer() {
    return {Generate(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

GlObject GlObject::Program() {
    // The driver answers 0 when it cannot make a program, and then nothing is deleted later.
    return {glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }};
}

GlObject GlObject::Shader(GLenum stage) {
    return {glCreateShader(stage), [](GLuint name) { glDeleteShader(name); }};
}

} // namespace Engine
