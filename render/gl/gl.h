#pragma once
// The one place the GL headers come in: OpenGL ES 3.0, which WebGL 2 mirrors.
#include <GLES3/gl3.h>
