// libFuzzer's door to one entry; the build picks which with NUMBERRUN_FUZZ_ENTRY.
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::NUMBERRUN_FUZZ_ENTRY(data, size);
}
