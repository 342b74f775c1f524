// A harness with undefined behaviour on one input: the fuzz build must stop on it, not go on.
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 4 && std::memcmp(data, "UB!!", 4) == 0) {
        volatile int big = 0x7FFFFFFF;
        volatile int sum = big + static_cast<int>(size);  // signed overflow
        (void)sum;
    }
    return 0;
}
