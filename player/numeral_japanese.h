#pragma once
// Numbers written in Japanese numerals, with a component that shows one conversion in the console.
#include <string>

#include "engine/engine.h"

namespace player {

class JapaneseNumericConverter : public engine::Component {
 public:
  static constexpr const char* kTypeName = "JapaneseNumericConverter";

  // 0 to 99999 in Japanese numerals; "Out of range" for anything else, negatives included. A
  // zero in the tens or thousands place writes "零" (100 reads 一百零).
  static std::string ConvertToJapaneseNumeric(int n);

  // Converts 1021 and writes the result to the console.
  void start() override;

  static void reflect(engine::TypeBuilder<JapaneseNumericConverter>&) {}
};

}  // namespace player
