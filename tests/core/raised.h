// The message of the error a call raises, for tests that check the player's text.
#pragma once

#include <optional>
#include <string>

namespace kova::testing {

// nullopt when the call returns normally; errors of other types pass through.
template <typename Error, typename Call>
std::optional<std::string> Raised(Call call) {
  try {
    call();
  } catch (const Error& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace kova::testing
