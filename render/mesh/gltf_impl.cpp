// The glTF reader's code for the browser build, where no system library holds it. Meshes come
// as bytes from the packed content, so the reader is built without files or images (render's
// CMakeLists.txt sets that for every file that includes the header, which must agree on it).
#ifdef __EMSCRIPTEN__
#define TINYGLTF_IMPLEMENTATION
// The writer's code names std::ofstream even without file access, and the header leaves
// <fstream> to its includer, so the order matters.
// clang-format off
#include <fstream>
#include <tiny_gltf.h>
// clang-format on
#endif
