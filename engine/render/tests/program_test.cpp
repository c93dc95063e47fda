#include "engine/render/gl/program.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/window.h"
#include "engine/render/gl/gpu.h"
#include "engine/testing/test_app.h"

namespace engine::gl {
namespace {

GLint ProgramValue(GLuint program, GLenum name)
{
    GLint value = 0;
    glGetProgramiv(program, name, &value);
    return value;
}

// The driver frees a shader's compiled form only once no program holds it, and the programs are kept for good.
TEST(Programs, KeepNoShadersOnceLinkedAndShowTheFrameWithTheTextureStoresProgram)
{
    const TestApp app;
    const OffscreenContext context({64, 64});
    Gpu gpu;
    for (int i = 0; i < static_cast<int>(Shader::Count); ++i) {
        const GLuint program = gpu.Use(static_cast<Shader>(i));
        EXPECT_EQ(ProgramValue(program, GL_LINK_STATUS), GL_TRUE) << i;
        EXPECT_EQ(ProgramValue(program, GL_ATTACHED_SHADERS), 0) << i;
    }
    EXPECT_EQ(gpu.Use(Shader::Show), gpu.Textures().Levels().Program());
    // Released after the programs were made, the compiler still serves a program made later.
    const GLuint later = CompileProgram(SourceOf(Shader::Flat));
    EXPECT_EQ(ProgramValue(later, GL_ATTACHED_SHADERS), 0);
    glDeleteProgram(later);
}

TEST(Programs, ReportTheDriversComplaintsAboutAShaderThatItRefuses)
{
    const TestApp app;
    const OffscreenContext context({64, 64});
    ShaderSource broken = SourceOf(Shader::Flat);
    broken.Fragment += "\nthis is not a shader;\n";
    try {
        CompileProgram(broken);
        FAIL() << "A broken shader was accepted";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("refused"), std::string::npos);
        EXPECT_GT(message.size(), std::string("The graphics driver refused a shader: ").size());
    }
}

}  // namespace
}  // namespace engine::gl
