// Typed failures, each carrying the message the player sees: an id of the catalogue and its
// arguments.
#pragma once

#include <stdexcept>
#include <utility>

#include "core/messages.h"

namespace kova {

class EKovaError : public std::runtime_error {
 public:
  // what() gives the catalogue's text too, for a handler that knows no ids.
  explicit EKovaError(msg::TMessage message)
      : std::runtime_error(msg::Text(message)), message_(std::move(message)) {}
  // What the one who shows the failure chooses its text from.
  const msg::TMessage& Message() const { return message_; }

 private:
  msg::TMessage message_;
};

// A data or event file that cannot be opened or read.
class EInOutError : public EKovaError {
 public:
  EInOutError(msg::TMessage message, int error_code)
      : EKovaError(std::move(message)), error_code_(error_code) {}
  int ErrorCode() const { return error_code_; }

 private:
  int error_code_;
};

// A line that is not an integer.
class EConvertError : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

// A file that a bitmap or a memo cannot open.
class EFOpenError : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

// A picture file that is not a usable bitmap.
class EInvalidGraphic : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

// A text file with a line too long to read.
class EReadError : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

// The media player could not open or play a sound.
class EMCIDeviceError : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

// There is no sound output device at all.
class ENoSoundDevice : public EMCIDeviceError {
 public:
  using EMCIDeviceError::EMCIDeviceError;
};

// A board that cannot be played: too many parts, no part size, or larger than the board surface.
class EBoardRefused : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

// The last game cannot be continued: no state, a damaged one, or its puzzle set not as it was.
class EGameStateError : public EKovaError {
 public:
  using EKovaError::EKovaError;
};

}  // namespace kova
