// The ranges an ELF file's headers name, checked against the file's size.
#include "platform/elfwhole.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace kova {

namespace {

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kOwnByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kOwnByteOrder = ELFDATA2MSB;
#endif
constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Whether count entries of entry_size bytes from offset lie within size bytes, without overflow.
bool Within(std::uint64_t offset, std::uint64_t count, std::uint64_t entry_size,
            std::uint64_t size) {
  if (offset > size) return false;
  if (entry_size == 0) return true;
  return count <= (size - offset) / entry_size;
}

// A header copied out of the bytes, which need not be aligned for it.
template <typename Header>
std::optional<Header> At(std::string_view bytes, std::uint64_t offset) {
  if (!Within(offset, 1, sizeof(Header), bytes.size())) return std::nullopt;
  Header header;
  std::memcpy(&header, bytes.data() + offset, sizeof(Header));
  return header;
}

bool OwnKind(const ElfW(Ehdr) & header) {
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
         header.e_ident[EI_CLASS] == kOwnClass && header.e_ident[EI_DATA] == kOwnByteOrder &&
         header.e_ident[EI_VERSION] == EV_CURRENT && header.e_type == ET_DYN;
}

bool SegmentsWithin(std::string_view bytes, const ElfW(Ehdr) & header) {
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(ElfW(Phdr))) return false;
  if (!Within(header.e_phoff, header.e_phnum, header.e_phentsize, bytes.size())) return false;
  for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
    const auto segment = At<ElfW(Phdr)>(bytes, header.e_phoff + i * header.e_phentsize);
    if (!segment || !Within(segment->p_offset, segment->p_filesz, 1, bytes.size())) return false;
  }
  return true;
}

// A file may have no section table; one with more sections than the header can count keeps the
// count in the first section's size.
bool SectionsWithin(std::string_view bytes, const ElfW(Ehdr) & header) {
  if (header.e_shoff == 0) return header.e_shnum == 0;
  if (header.e_shentsize != sizeof(ElfW(Shdr))) return false;
  const auto first = At<ElfW(Shdr)>(bytes, header.e_shoff);
  if (!first) return false;
  const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first->sh_size;
  if (!Within(header.e_shoff, count, header.e_shentsize, bytes.size())) return false;
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto section = At<ElfW(Shdr)>(bytes, header.e_shoff + i * header.e_shentsize);
    if (!section) return false;
    if (section->sh_type != SHT_NOBITS &&
        !Within(section->sh_offset, section->sh_size, 1, bytes.size())) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsWholeElfModule(std::string_view bytes) {
  const auto header = At<ElfW(Ehdr)>(bytes, 0);
  return header && OwnKind(*header) && SegmentsWithin(bytes, *header) &&
         SectionsWithin(bytes, *header);
}

}  // namespace kova
