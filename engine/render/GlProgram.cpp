/*
 * Compiles and links a shader pair the first time the program's id is needed, then reuses it. Both
 * use and uniform go through id, so either may trigger the build and throw ShaderError. The set
 * overloads write to whichever program is bound, so use has to come before them.
 */
#include "engine/render/GlProgram.h"

#include <utility>
#include <vector>

namespace furrow {

namespace {

// Shaders are written once, in the GLSL that OpenGL 3.3 and OpenGL ES 3.0 share; the version line
// comes with the context, and ES has a fragment shader say how precise its floats and shadow
// samplers are.
#ifdef __EMSCRIPTEN__
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
constexpr const char* kPreamble = "#version 330 core\n";
#endif

std::string infoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null. At least one zeroed char is kept, so an empty
    // log still reads as an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, text.data())
            : glGetShaderInfoLog(id, length, nullptr, text.data());
    return text.data();
}

GLuint compile(const std::string& name, GLenum kind, const std::string& text) {
    const GLuint id = glCreateShader(kind);
    // Two strings are joined by the driver, which puts the version line first, as GLSL demands.
    const char* sources[] = {kPreamble, text.c_str()};
    glShaderSource(id, 2, sources, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = infoLog(id, false);
        glDeleteShader(id);
        throw ShaderError("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                          " does not compile: " + log);
    }
    return id;
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GLuint GlProgram::id() {
    if (id_) return id_;
    const GLuint vs = compile(name_, GL_VERTEX_SHADER, vertexSource_);
    GLuint fs = 0;
    // The vertex shader is a bare name with no owner, so it must be deleted by hand if the
    // fragment shader throws.
    try {
        fs = compile(name_, GL_FRAGMENT_SHADER, fragmentSource_);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; they go when the program does, on the
    // failed link's path as well.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = infoLog(program, true);
        glDeleteProgram(program);
        throw ShaderError("shader " + name_ + " does not link: " + log);
    }
    // Set only after a good link, so a failed build leaves 0 and the next use tries again.
    id_ = program;
    return id_;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // A name the program does not use gives -1, which is remembered too; glUniform calls ignore
    // that location.
    const GLint at = glGetUniformLocation(id(), name);
    uniforms_.emplace(name, at);
    return at;
}

}  // namespace furrow
