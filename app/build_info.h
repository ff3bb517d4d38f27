// What the build knows about where it came from: the version, and where the content is.
// Prefixed to every file of the programs and the libraries they are built from
// (cmake/build_info.cmake), so the paths of one checkout are compiled into one file only and
// another clone's objects are the same as this one's.
#pragma once

#include <string>

namespace build_info {

// The game's version: the git description of the checkout at build time ("v1.2-3-gabc1234",
// "-dirty" with uncommitted changes), or "unknown" outside a git checkout.
const char* version();

// The content folder the programs read: a "content" folder beside the running program, else
// the installed one (<prefix>/share/numberrun beside <prefix>/bin), else the checkout's.
std::string contentDir();

// The checkout's content folder, as the build saw it.
const char* checkoutContentDir();

}  // namespace build_info

#define NUMBERRUN_CONTENT_DIR build_info::contentDir()
