/// An OpenGL ES 3.0 context that needs no display.
#pragma once

namespace shelfwise {

class HeadlessContext {
 public:
  /// Makes the context current. Throws `std::runtime_error` when the machine has no driver for it.
  HeadlessContext();
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  void MakeCurrent() const;

 private:
  void* display = nullptr;
  void* context = nullptr;
};

}  // namespace shelfwise
