// Where the tests find the checkout's test data and the programs they start. Prefixed to every
// test file (cmake/build_info.cmake); the paths themselves are compiled into one generated file.
#pragma once

namespace build_paths {
const char* testData();
const char* fuzzCorpus();
const char* simBinary();
const char* storeWriter();
const char* desktopBinary();  // empty without the window
const char* buildDir();       // the build folder the tests were built in
const char* cmakeCommand();   // the cmake that configured it
const char* tool_digit_meshes();
const char* tool_track_meshes();
const char* tool_figure_meshes();
const char* tool_font_atlas();
const char* tool_sounds();
const char* tool_textures();
const char* tool_mesh_info();
const char* tool_web_icons();
}  // namespace build_paths

#define NUMBERRUN_TEST_DATA build_paths::testData()
#define NUMBERRUN_FUZZ_CORPUS build_paths::fuzzCorpus()
#define NUMBERRUN_SIM_BINARY build_paths::simBinary()
#define NUMBERRUN_STORE_WRITER build_paths::storeWriter()
#define NUMBERRUN_DESKTOP_BINARY build_paths::desktopBinary()
#define NUMBERRUN_CONTENT build_info::checkoutContentDir()
#define NUMBERRUN_TOOL_digit_meshes build_paths::tool_digit_meshes()
#define NUMBERRUN_TOOL_track_meshes build_paths::tool_track_meshes()
#define NUMBERRUN_TOOL_figure_meshes build_paths::tool_figure_meshes()
#define NUMBERRUN_TOOL_font_atlas build_paths::tool_font_atlas()
#define NUMBERRUN_TOOL_sounds build_paths::tool_sounds()
#define NUMBERRUN_TOOL_textures build_paths::tool_textures()
#define NUMBERRUN_TOOL_mesh_info build_paths::tool_mesh_info()
#define NUMBERRUN_TOOL_web_icons build_paths::tool_web_icons()
