# The browser build takes header-only libraries (and tinygltf's one header) from the system's /usr/include, each through a
# link of its own: putting /usr/include itself on the path would mix the system's C library
# headers into emscripten's.
set(NUMBERRUN_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${NUMBERRUN_WEB_HEADERS})
foreach(lib nlohmann stb tiny_gltf.h)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing (scripts/setup installs it)")
  endif()
  if(NOT IS_SYMLINK ${NUMBERRUN_WEB_HEADERS}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${NUMBERRUN_WEB_HEADERS}/${lib} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${NUMBERRUN_WEB_HEADERS})

# The engine catches what a component callback throws and goes on: exceptions must be caught
# in the browser too (emscripten leaves them uncatchable unless told).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's libc++ has only <experimental/coroutine>, which engine/coroutine_compat.h picks.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options(-Wno-dollar-in-identifier-extension)  # EM_ASM names its arguments $0, $1
