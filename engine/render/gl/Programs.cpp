/*
 * Compiles the two stages in turn onto one new program and links it, throwing the driver's log as
 * a std::runtime_error at the first step that fails.
 */
#include "engine/render/gl/Programs.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

inline namespace engine {

namespace {

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so it reads as an empty string if the driver writes nothing; a log beyond 2047
    // characters is cut.
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(log.data());
}

} // namespace

// Needs a current context; the caller owns the program returned.
unsigned LinkProgram(const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertex);
    Attach(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(log.data());
}

} // namespace engine
