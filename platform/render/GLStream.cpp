/*
 * Streams vertices of one fixed format: the constructor records the layout in a vertex array tied
 * to buffer_, and each DrawTriangles call with vertices refills that buffer and draws from it.
 */
#include "platform/render/GLStream.h"

namespace sv {

GLStream::GLStream(GLsizei stride, std::initializer_list<Attribute> attributes) : stride_(stride) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(a.index);
    glVertexAttribPointer(a.index, a.size, a.type, a.normalized ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(a.offset));
  }
}

GLStream::~GLStream() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &buffer_);
}

void GLStream::DrawTriangles(const void* vertices, GLsizei count) {
  if (count <= 0) return;
  glBindVertexArray(vao_);
  // The vertex array does not restore this binding, and glBufferData writes to whichever buffer is
  // bound.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // A fresh store each time lets the driver keep drawing from the last one meanwhile.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * stride_, vertices, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, count);
}

}  // namespace sv
