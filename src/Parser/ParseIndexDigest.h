// The 64-bit content digest that keys the build-time parse index to the
// translation files it was made from: computed over a file's bytes when
// the library is built, and over the bytes loaded when a locale is built.
#pragma once

#include <cstddef>
#include <cstdint>

namespace norvel::platform::core::units {

/// A fast non-cryptographic 64-bit hash of size bytes from data, the same
/// on every platform (the bytes are read as little-endian words). It only
/// tells whether a file is the one the index was made from: a file that
/// differs gives another digest with all but certainty, and its size is
/// compared beside it.
std::uint64_t ContentDigest(const void* data, std::size_t size);

} // namespace norvel::platform::core::units
