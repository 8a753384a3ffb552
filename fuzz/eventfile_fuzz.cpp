// Fuzzes the event file reader: any bytes that can be read give four names, each one line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/eventnames.h"
#include "core/puzzlefiles.h"
#include "core/textlines.h"
#include "fuzz/fuzzinput.h"

namespace {

bool OneLineName(const std::string& name) {
  constexpr char kNoEventMark = '*';
  return name.size() <= kova::kMaxLineBytes && name.find_first_of("\r\x1A") == std::string::npos &&
         !name.starts_with(kNoEventMark);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = kova::fuzz::WriteInput("puzzle.koi", data, size);
  kova::TEventNames names;
  // A file that exists can always be read: any exception here is a finding.
  kova::ReadEventFile(path, names);
  for (const std::string* name :
       {&names.start_wav, &names.start_txt, &names.end_wav, &names.end_txt}) {
    kova::fuzz::Require(OneLineName(*name));
  }
  return 0;
}
