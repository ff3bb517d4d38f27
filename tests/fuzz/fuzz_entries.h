#pragma once
// One entry per fuzzed reader: the libFuzzer targets call them with generated inputs and the
// corpus replay test calls them with every kept input. Each takes hostile bytes the way the game
// meets them (a scenario file, a scene or template file, a level file, a settings-store file, a device
// profile document, the remote-configuration file)
// and lets through only what the reader is meant to refuse quietly; anything else escapes as an
// exception or a sanitizer report.
#include <cstddef>
#include <cstdint>

namespace fuzz {

int scenario(const std::uint8_t* data, std::size_t size);
int scene(const std::uint8_t* data, std::size_t size);
int level(const std::uint8_t* data, std::size_t size);
int store(const std::uint8_t* data, std::size_t size);
int device(const std::uint8_t* data, std::size_t size);
int remote(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
