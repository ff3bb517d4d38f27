#pragma once
// A linked shader program from GLSL ES 3.00 sources, with its uniform locations looked up once.
#include <functional>
#include <map>
#include <string>

#include "render/gl/gl.h"

namespace render {

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // On failure reports the compiler's log and leaves the program empty (draws are skipped).
  bool build(const char* vertexSource, const char* fragmentSource, const std::string& name,
             const std::function<void(const std::string&)>& report);
  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  GLint uniform(const char* name);

 private:
  GLuint id_ = 0;
  std::map<std::string, GLint> uniforms_;
};

}  // namespace render
