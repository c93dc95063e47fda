#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

/// Answers the shader, which is deleted as soon as it is detached.
GLuint Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return shader;
}

std::string ComplaintsAbout(GLuint program)
{
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    std::string complaints = log.data();
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        complaints += log.data();
    }
    return complaints;
}

}  // namespace

GLuint CompileProgram(const ShaderSource& source)
{
    const GLuint program = glCreateProgram();
    const std::array shaders{Attach(program, GL_VERTEX_SHADER, source.Vertex),
                             Attach(program, GL_FRAGMENT_SHADER, source.Fragment)};
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        const std::string complaints = ComplaintsAbout(program);
        glDeleteProgram(program);
        throw std::runtime_error("The graphics driver refused a shader: " + complaints);
    }
    // Each shader was marked for deletion when attached, so detaching it lets the driver free its compiled form,
    // which the linked program no longer needs: several megabytes over all the programs.
    for (const GLuint shader : shaders) {
        glDetachShader(program, shader);
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowUnit);
    return program;
}

}  // namespace engine::gl
