// A window made the first time something reaches it, so that start-up does not pay for it.
#pragma once

#include <functional>
#include <utility>

namespace kova {

// Reads like a pointer to the window. The maker assigns the new window to the handle itself and
// may then go on setting it up through the handle.
template <typename T>
class TMadeOnUse {
 public:
  explicit TMadeOnUse(std::function<void()> make) : make_(std::move(make)) {}
  TMadeOnUse(const TMadeOnUse&) = delete;
  TMadeOnUse& operator=(const TMadeOnUse&) = delete;

  TMadeOnUse& operator=(T* made) {
    made_ = made;
    return *this;
  }

  T* get() {
    if (made_ == nullptr) make_();
    return made_;
  }
  T* operator->() { return get(); }
  // Implicit, so that it passes wherever the window's pointer does.
  operator T*() { return get(); }

 private:
  std::function<void()> make_;
  T* made_ = nullptr;
};

}  // namespace kova
