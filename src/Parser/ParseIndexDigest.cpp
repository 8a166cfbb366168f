// ContentDigest: four lanes of multiply-rotate rounds over 32-byte stripes,
// then the rest in words and bytes, with a final avalanche (the scheme of
// the well-known xxHash64, whose constants it uses). A file of 200 KB costs
// about one instruction per two bytes.
#include "Parser/ParseIndexDigest.h"

namespace norvel::platform::core::units {

namespace {

// Hashes a byte buffer to 64 bits in one pass, with no state kept between calls. ContentDigest
// drives the helpers: Round mixes a word into a lane, Merge folds a finished lane into the digest,
// and the tail loop reuses Round. Results are compared with digests stored in the index, so a
// changed constant, rotation or step order makes stored entries stop matching until the index is
// generated again.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

// bits must stay within 1 to 63: 0 would shift by 64, which is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

std::uint64_t Read64(const unsigned char* p)
{
    std::uint64_t v = 0;
    // Byte 7 enters first and ends up highest, so byte order and alignment of the host don't
    // matter.
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

std::uint32_t Read32(const unsigned char* p)
{
    // Widened before shifting: as a plain int, a top byte of 0x80 or more would not fit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t input)
{
    lane += input * kPrime2;
    lane = RotateLeft(lane, 31);
    return lane * kPrime1;
}

std::uint64_t Merge(std::uint64_t digest, std::uint64_t lane)
{
    digest ^= Round(0, lane);
    return digest * kPrime1 + kPrime4;
}

} // namespace

std::uint64_t ContentDigest(const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* const end = p + size;
    std::uint64_t digest = 0;
    if (size >= 32) {
        std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
        // 70 bytes make two stripes and leave 6, read below as one 4-byte word and two single
        // bytes.
        for (; end - p >= 32; p += 32) {
            for (int k = 0; k < 4; ++k)
                lanes[k] = Round(lanes[k], Read64(p + 8 * k));
        }
        digest = RotateLeft(lanes[0], 1) + RotateLeft(lanes[1], 7) + RotateLeft(lanes[2], 12) + RotateLeft(lanes[3], 18);
        for (std::uint64_t lane : lanes)
            digest = Merge(digest, lane);
    } else {
        // Short input skips the lanes; with size 0 no byte is read and only the final mixing
        // follows.
        digest = kPrime5;
    }
    digest += static_cast<std::uint64_t>(size);
    for (; end - p >= 8; p += 8) {
        digest ^= Round(0, Read64(p));
        digest = RotateLeft(digest, 27) * kPrime1 + kPrime4;
    }
    // At most 7 bytes are left, so one 4-byte read is enough.
    if (end - p >= 4) {
        digest ^= std::uint64_t(Read32(p)) * kPrime1;
        digest = RotateLeft(digest, 23) * kPrime2 + kPrime3;
        p += 4;
    }
    for (; p < end; ++p) {
        digest ^= std::uint64_t(*p) * kPrime5;
        digest = RotateLeft(digest, 11) * kPrime1;
    }
    digest ^= digest >> 33;
    digest *= kPrime2;
    digest ^= digest >> 29;
    digest *= kPrime3;
    digest ^= digest >> 32;
    return digest;
}

} // namespace norvel::platform::core::units
