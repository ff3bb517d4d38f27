// The glTF reader's code for the browser build, where no system library holds it. Meshes come
// as bytes from the packed content, so the reader needs neither files nor images.
#ifdef __EMSCRIPTEN__
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_FS
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
#endif
