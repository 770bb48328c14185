#pragma once

#include <charconv>
#include <string>
#include <variant>

namespace standin {

/// What a script passes and gets back.
using Value = std::variant<double, std::string>;

/// A text in quotes, or a number in the fewest digits that tell it from every other.
inline std::string show(const Value& value) {
    if (const auto* const text = std::get_if<std::string>(&value))
        return '"' + *text + '"';
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), std::get<double>(value)).ptr};
}

} // namespace standin
