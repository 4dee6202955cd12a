#pragma once
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>
#include "engine/render/Gl.h"

#include "engine/render/ShaderError.h"

namespace furrow {

// A linked GLSL program with its uniforms looked up by name once. Its sources start below the
// version line, which it puts in for the context it is compiled for. It is compiled when first
// used, not when made: a software rasteriser spends milliseconds on each, and a frame that never
// draws with it (the sun out of view, no shadows yet) should not pay for it.
class GlProgram {
public:
    GlProgram(std::string name, std::string vertexSource, std::string fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Each of these compiles the program if it is not yet; throws ShaderError if it cannot be.
    void use() { glUseProgram(id()); }
    GLint uniform(const char* name);
    void set(const char* name, int v) { glUniform1i(uniform(name), v); }
    void set(const char* name, float v) { glUniform1f(uniform(name), v); }
    void set(const char* name, const glm::vec2& v) { glUniform2f(uniform(name), v.x, v.y); }
    void set(const char* name, const glm::vec3& v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
    void set(const char* name, const glm::vec4& v) { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
    void set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(uniform(name), 1, GL_FALSE, &m[0][0]); }

    const std::string& name() const { return name_; }
    bool compiled() const { return id_ != 0; }

private:
    GLuint id();

    std::string name_;
    std::string vertexSource_, fragmentSource_;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace furrow
