// Listing a folder's puzzle sets without opening anything that is not a regular file.
#include "core/setlisting.h"

#include <algorithm>
#include <system_error>

#include "core/cp932.h"
#include "core/puzzleset.h"
#include "host/names.h"

namespace kova {

namespace fs = std::filesystem;

std::vector<fs::path> DataFilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return found;
  for (const fs::directory_entry& entry : entries) {
    const fs::path& path = entry.path();
    if (!SameIgnoringAsciiCase(NameBytes(path.extension()), kDataFileExt)) continue;
    // Follows links; a loop or a dangling link is an error, and so no regular file.
    std::error_code kind_error;
    if (entry.is_regular_file(kind_error) && !kind_error) found.push_back(path);
  }
  std::ranges::sort(found);
  return found;
}

}  // namespace kova
