// The one case folding that names are compared by, from the system's Unicode tables.
#pragma once

#include <optional>

namespace kova {

// Lower of upper, so that letters with two lower forms (ſ and s, ς and σ) meet as well; nullopt
// when the system has no Unicode case tables.
std::optional<char32_t> FoldedCase(char32_t c);

}  // namespace kova
