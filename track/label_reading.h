#pragma once
// Reads back what a track label says, in any of the game's digit styles, so a load check can
// compare the label a level sets with what its object really does.
#include <optional>
#include <string>
#include <string_view>

namespace track {

// "+3", "-12", "٥", " +१० ": an optional sign ('+', '-' or U+2212) and a whole number.
struct SignedLabel {
  char sign = 0;  // '+', '-' or 0 when the label shows none
  long long value = 0;
};
std::optional<SignedLabel> readSignedLabel(std::string_view text);

// A multiplier's factor: "x2", "×1.5", "2X", "*3" multiply; "÷2", "/2" divide (0.5). Decimal
// points '.', ',' or U+066B.
std::optional<double> readFactorLabel(std::string_view text);

// What a multiplier does, as its label would say it: "x2", "x1.5", "x0.5".
std::string factorText(double factor);

}  // namespace track
