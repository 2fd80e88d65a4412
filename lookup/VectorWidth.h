#pragma once

#include <cstdint>

namespace lookup {

// The widest vector instructions the searches may use: what the processor has, unless the
// environment variable LORVANI_VECTOR_WIDTH narrows it to "avx2" or "plain". The narrower paths
// serve processors without the wider instructions; the variable lets every path be run and
// compared on one machine.
enum class VectorWidth : std::uint8_t { plain, avx2, avx512 };

// Read once, on the first call.
VectorWidth allowedVectorWidth();

} // namespace lookup
