#pragma once
// The three numeral styles the digits can be drawn in: which one the settings store holds, the
// keys a choice writes, and a number written in a style's own digits.
#include <string>

namespace engine {
class SettingsStore;
}

namespace player {

enum class NumeralStyle { Modern = 0, Arabic = 1, Hindi = 2 };

// Arabic wins when both selection keys are on; the modern style when neither is.
NumeralStyle storedNumeralStyle(const engine::SettingsStore& store);
// The style of a call's index: 0 modern, 1 Arabic, any other value Hindi.
NumeralStyle numeralStyleOf(int index);
// "ChangeModernNum" first, then the chosen style's key, then the other style's.
void writeNumeralStyle(engine::SettingsStore& store, NumeralStyle style);

// `value` in decimal with the style's digits (Arabic-Indic U+0660.., Devanagari U+0966..), as
// UTF-8; a minus sign stays ASCII.
std::string numeralDigits(int value, NumeralStyle style);
// `text` with every digit of any of the three styles written in `style`'s digits; everything
// else (signs, letters, broken UTF-8) kept as it is.
std::string restyledDigits(const std::string& text, NumeralStyle style);

}  // namespace player
