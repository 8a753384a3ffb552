# The catalogue's ids with their Japanese texts, as lupdate reads them: generated from
# core/messagetexts.cpp, so that the Japanese is written once, in core.

# Writes <output>, a C++ file with kCatalogue, every id beside its name for qtTrId, each name
# under a "//%" line with the id's Japanese. A case of the switch without a text fails here.
function(kova_generate_catalogue output)
  set(texts_file ${PROJECT_SOURCE_DIR}/core/messagetexts.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${texts_file})
  # One list item a line: the texts' own semicolons and brackets would split or join items.
  file(READ ${texts_file} content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "[" "<open>" content "${content}")
  string(REPLACE "]" "<close>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(entries "")
  set(id "")
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *case (k[A-Za-z0-9]+):$")
      if(NOT id STREQUAL "")
        message(FATAL_ERROR "${texts_file}: ${id} has no text")
      endif()
      set(id ${CMAKE_MATCH_1})
      set(text "")
    elseif(NOT id STREQUAL "" AND line MATCHES "^ *(return )?\"(.*)\"(<semicolon>)?$")
      string(APPEND text "${CMAKE_MATCH_2}")
      if(CMAKE_MATCH_3)
        string(APPEND entries "    //% \"${text}\"\n    {${id}, QT_TRID_NOOP(\"${id}\")},\n")
        set(id "")
      endif()
    elseif(NOT id STREQUAL "")
      message(FATAL_ERROR "${texts_file}: ${id} has no text")
    endif()
  endforeach()
  if(entries STREQUAL "")
    message(FATAL_ERROR "${texts_file}: no texts found")
  endif()
  string(REPLACE "<semicolon>" ";" entries "${entries}")
  string(REPLACE "<open>" "[" entries "${entries}")
  string(REPLACE "<close>" "]" entries "${entries}")
  file(CONFIGURE OUTPUT ${output} CONTENT [=[
// Generated from core/messagetexts.cpp: each id of the catalogue, its name and Japanese text.
#include "platform/catalogue.h"

#include <QtGlobal>

namespace kova::msg {

const TCatalogueEntry kCatalogue[] = {
@entries@};

const std::span<const TCatalogueEntry> kCatalogueEntries{kCatalogue};

}  // namespace kova::msg
]=] @ONLY)
endfunction()
