// A part carried by keys, held the way the pointer is held in a drag.
#pragma once

#include <functional>
#include <utility>

#include "platform/capture.h"

namespace kova {

// Whatever cancels a pointer hold (a modal window first of all) cancels a carry by keys too.
class TKeyCarry : public TPointerHolder {
 public:
  explicit TKeyCarry(std::function<void()> put_back) : put_back_(std::move(put_back)) {}
  ~TKeyCarry() override { ReleasePointer(this); }
  TKeyCarry(const TKeyCarry&) = delete;
  TKeyCarry& operator=(const TKeyCarry&) = delete;

  bool On() const { return on_; }
  void Begin() {
    on_ = true;
    HoldPointer(this);
  }
  // The caller puts the part down.
  void End() {
    on_ = false;
    ReleasePointer(this);
  }
  void CancelHold() override {
    on_ = false;
    put_back_();
  }

 private:
  std::function<void()> put_back_;
  bool on_ = false;
};

}  // namespace kova
