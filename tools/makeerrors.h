// The maker's typed failures; the command turns them into its exit codes.
#pragma once

#include "core/errors.h"

namespace kova {

// A setting or argument outside what the maker offers.
class EMakeArgumentError : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

// A file the maker cannot read, convert or write.
class EMakeFileError : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

}  // namespace kova
