#pragma once
#include <epoxy/gl.h>

#include <initializer_list>
#include <string>
#include <unordered_map>

namespace sv {

// A linked vertex + fragment shader pair with its uniform locations looked up once each. The
// sources are GLSL 3.30 bodies; `defines` (such as "TEXTURED") picks one variant of them.
class GLProgram {
 public:
  GLProgram(const char* vertexSource, const char* fragmentSource,
            std::initializer_list<const char*> defines = {});
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  bool valid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const std::string& name);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace sv
