#pragma once
// Decodes PNG bytes (a committed font atlas) into one grey channel.
#include <cstdint>
#include <string>
#include <vector>

namespace render {

struct GreyImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // rows from the top
  std::string error;                 // empty on success
};

GreyImage decodePngGrey(const std::string& bytes);

}  // namespace render
