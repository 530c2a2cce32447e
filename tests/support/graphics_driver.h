/// The software GL driver allocates memory once, partly from code it compiles at run time, and never frees
/// it. No stack of such an allocation can be named, so no suppression can match it: a test that draws holds
/// this while the driver works, and the leak check ignores what is allocated meanwhile on its thread.
#pragma once

extern "C" {
// Present only in a build with the leak checker.
void __lsan_disable() __attribute__((weak));  // NOLINT(bugprone-reserved-identifier)
void __lsan_enable() __attribute__((weak));   // NOLINT(bugprone-reserved-identifier)
}

namespace test {

class GraphicsDriverAllocations {
 public:
  GraphicsDriverAllocations() {
    if (__lsan_disable) __lsan_disable();
  }
  ~GraphicsDriverAllocations() {
    if (__lsan_enable) __lsan_enable();
  }
  GraphicsDriverAllocations(const GraphicsDriverAllocations&) = delete;
  GraphicsDriverAllocations& operator=(const GraphicsDriverAllocations&) = delete;
};

}  // namespace test
