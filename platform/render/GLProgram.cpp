/*
 * Builds a shader program from two sources and a list of defines, and remembers its uniform
 * locations. The constructor puts a common header before both sources, compiles them and links the
 * result; failures are logged with the driver's message and leave no program behind. Creation,
 * lookup and destruction need the GL context current.
 */
#include "platform/render/GLProgram.h"

#include "platform/log/Debug.h"

namespace sv {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero byte; a length of 0 still gets a one-byte
  // buffer.
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data())
          : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

GLuint Compile(GLenum kind, const std::string& header, const char* body) {
  GLuint shader = glCreateShader(kind);
  // The header goes first because GLSL wants #version ahead of everything else, so the body must
  // not carry one of its own.
  const char* parts[2] = {header.c_str(), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Debug::LogError("GLProgram: shader does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    // 0 is no valid shader name, so the constructor can test the result directly.
    return 0;
  }
  return shader;
}

}  // namespace

GLProgram::GLProgram(const char* vertexSource, const char* fragmentSource,
                     std::initializer_list<const char*> defines) {
  std::string header = "#version 330 core\n";
  // A define may carry a value: "COUNT 4" becomes the line "#define COUNT 4".
  for (const char* define : defines) header += std::string("#define ") + define + "\n";
  GLuint vs = Compile(GL_VERTEX_SHADER, header, vertexSource);
  // Compiled even if the vertex stage failed, so one run logs the errors of both.
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragmentSource);
  if (vs && fs) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      Debug::LogError("GLProgram: shaders do not link: " + InfoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader still attached to a linked program is only marked here, and goes when the program is
  // deleted.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GLProgram::~GLProgram() {
  if (program_) glDeleteProgram(program_);
}

GLint GLProgram::Uniform(const std::string& name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint location = glGetUniformLocation(program_, name.c_str());
  // Unknown names are kept as well, with location -1, which the glUniform calls ignore. Stored
  // locations stay right because the program is linked only once.
  uniforms_[name] = location;
  return location;
}

}  // namespace sv
