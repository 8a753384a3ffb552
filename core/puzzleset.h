// A puzzle set's three files: their extensions, their names, and where the game takes them from,
// so that the game and the maker agree on which files make a set.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace kova {

inline constexpr char kDataFileExt[] = ".kod";
inline constexpr char kEventFileExt[] = ".koi";
inline constexpr char kPictureFileExt[] = ".kog";
inline constexpr std::string_view kSetFileExts[] = {kDataFileExt, kEventFileExt, kPictureFileExt};

// base + extension; a base that already ends in one of the three extensions, in any case, has it
// replaced, so "cat.kod", "cat.KOI" and "cat" name the same set.
std::filesystem::path SetFilePath(const std::filesystem::path& base, std::string_view extension);

// The three files of the puzzle set that a data file names, as the load takes them.
struct TSetFiles {
  std::filesystem::path data_file;
  std::filesystem::path event_file;
  std::filesystem::path picture_file;
};

// The event and picture files beside the data file, under its name with their extensions: the
// exact name when it exists, else the first entry by name that differs from it only in case.
TSetFiles SetFilesOf(const std::filesystem::path& data_file);

// Every entry of the set's folder that SetFilesOf could take for one of the set's files, or that
// is its data file in another case: what stands where a new set of that name would go.
std::vector<std::filesystem::path> SetFilesInAnyCase(const std::filesystem::path& base);

}  // namespace kova
