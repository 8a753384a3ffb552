// The catalogue's ids by name, as Qt's translations know them (generated from core's texts).
#pragma once

#include <span>

#include "core/messages.h"

namespace kova::msg {

struct TCatalogueEntry {
  TTextId id;
  // The id's name in the code, the id of its translations ("kFileNotFound").
  const char* name;
};

// Every id of the catalogue, once.
extern const std::span<const TCatalogueEntry> kCatalogueEntries;

}  // namespace kova::msg
