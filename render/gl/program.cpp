/*
 * Compiles two shader sources, links them and keeps the program's id only when every step
 * succeeds. Failures go to the caller's report function with the GL log. Uniform locations are
 * then looked up on demand and cached by name.
 */
#include "render/gl/program.h"

#include <vector>

namespace render {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length GL gives includes the closing zero. At least one zero character is kept, so an
  // absent log reads as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = infoLog(s, false);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

bool Program::build(const char* vertexSource, const char* fragmentSource, const std::string& name,
                    const std::function<void(const std::string&)>& report) {
  std::string error;
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
  // Skipped when the vertex shader failed, so error still holds that first log.
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    report("shader \"" + name + "\" does not compile: " + error);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    report("shader \"" + name + "\" does not link: " + infoLog(p, true));
    glDeleteProgram(p);
    return false;
  }
  id_ = p;
  return true;
}

GLint Program::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint loc = glGetUniformLocation(id_, name);
  // A name the program lacks is cached as -1, which the glUniform calls silently ignore.
  uniforms_[name] = loc;
  return loc;
}

}  // namespace render
