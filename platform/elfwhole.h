// Whether a shared library file is whole, before the loader maps it.
#pragma once

#include <string_view>

namespace kova {

// True when the bytes are an ELF shared object of this build's word size and byte order whose
// program headers, segments, section headers and sections all lie within the bytes. The loader
// maps a segment that runs past the end of a file cut short, and the first touch of it kills the
// program with SIGBUS.
bool IsWholeElfModule(std::string_view bytes);

}  // namespace kova
