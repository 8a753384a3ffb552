// The command line of kova100-make.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova {

struct TMakeRequest {
  bool show_help = false;
  bool show_version = false;
  // The folder whose CP932 file names are to become UTF-8; when set, no set is made.
  std::filesystem::path fix_names;
  bool dry_run = false;
  // Filled out only when a set is to be made.
  QString picture;
  std::filesystem::path base;
  TPuzzleOptions options;
  TEventSources events;
  TExistingSet existing = TExistingSet::Refuse;
};

// The arguments come as ArgumentText gives them, so paths keep their bytes.
// Raises EMakeArgumentError for unknown options, values that are not whole numbers or lie
// outside what the maker offers, and a missing or second picture or output.
TMakeRequest ParseMakeArguments(const QStringList& arguments, uint32_t default_seed);

// The usage and options, Japanese first.
QString MakeHelpText();

}  // namespace kova
