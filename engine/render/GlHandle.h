/*
 * Gives OpenGL object names a single owner each: the handle can be moved but not copied, and
 * deletes its name on destruction or reset. The gen functions return bare names for a handle to
 * take over. A handle must be destroyed or reset while its GL context is still current.
 */
#pragma once
#include <utility>

#include "engine/render/Gl.h"

namespace furrow {

// Owns one OpenGL object name and deletes it with `Delete` (a function taking a count and names).
template <void (*Delete)(GLsizei, const GLuint*)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    ~GlHandle() { reset(); }
    // The source is left at 0, so its destructor deletes nothing.
    GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlHandle& operator=(GlHandle&& o) noexcept {
        // Without this test, moving a handle onto itself would delete its own name.
        if (this != &o) {
            reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_) Delete(1, &id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

// Wrapped because libepoxy's GL entry points are function pointers filled in at run time, which
// cannot be template arguments.
inline void deleteBuffers(GLsizei n, const GLuint* ids) { glDeleteBuffers(n, ids); }
inline void deleteVertexArrays(GLsizei n, const GLuint* ids) { glDeleteVertexArrays(n, ids); }
inline void deleteTextures(GLsizei n, const GLuint* ids) { glDeleteTextures(n, ids); }
inline void deleteFramebuffers(GLsizei n, const GLuint* ids) { glDeleteFramebuffers(n, ids); }
inline void deleteRenderbuffers(GLsizei n, const GLuint* ids) { glDeleteRenderbuffers(n, ids); }

using GlBuffer = GlHandle<deleteBuffers>;
using GlVertexArray = GlHandle<deleteVertexArrays>;
using GlTexture = GlHandle<deleteTextures>;
using GlFramebuffer = GlHandle<deleteFramebuffers>;
using GlRenderbuffer = GlHandle<deleteRenderbuffers>;

inline GLuint genBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
inline GLuint genVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
inline GLuint genTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}

}  // namespace furrow
