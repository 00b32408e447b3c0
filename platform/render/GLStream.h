#pragma once
#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>

namespace sv {

// A vertex array whose buffer is refilled for every draw: the per-frame geometry of particles,
// trails, lines, world text and the screen-space commands.
class GLStream {
 public:
  struct Attribute {
    GLuint index;
    GLint size;
    GLenum type;
    bool normalized;
    size_t offset;
  };

  GLStream(GLsizei stride, std::initializer_list<Attribute> attributes);
  ~GLStream();
  GLStream(const GLStream&) = delete;
  GLStream& operator=(const GLStream&) = delete;

  // Draws `count` vertices of `stride` bytes each as triangles.
  void DrawTriangles(const void* vertices, GLsizei count);

 private:
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  GLsizei stride_;
};

}  // namespace sv
