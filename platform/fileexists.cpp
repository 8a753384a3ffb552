// Whether a name denotes an ordinary file.
#include "platform/fileexists.h"

namespace kova {

bool FileExists(const std::filesystem::path& name) {
  if (name.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(name, error);
}

}  // namespace kova
