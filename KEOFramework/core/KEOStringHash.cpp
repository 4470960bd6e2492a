/*
 * Hashes a run of bytes to 32 bits and compares strings for equality. The hash starts from the
 * length, mixes in four bytes a round, then the one to three left over, and finally scrambles the
 * result.
 */
#include "core/KEOStringHash.h"

#include <cstdint>
#include <cstring>

namespace {
// Assembles the low byte first, so the value does not depend on the machine's byte order or on
// alignment: bytes 0x34, 0x12 give 0x1234.
uint32_t Get16Bits(const char* d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(d[0])) | (static_cast<uint32_t>(static_cast<uint8_t>(d[1])) << 8);
}
}  // namespace

unsigned SuperFastHash(const char* data, int length) {
    if (data == nullptr || length <= 0) return 0;
    uint32_t hash = static_cast<uint32_t>(length);
    int rem = length & 3;
    int len = length >> 2;
    for (; len > 0; --len) {
        hash += Get16Bits(data);
        uint32_t tmp = (Get16Bits(data + 2) << 11) ^ hash;
        hash = (hash << 16) ^ tmp;
        data += 4;
        hash += hash >> 11;
    }
    switch (rem) {
        case 3:
            hash += Get16Bits(data);
            hash ^= hash << 16;
            hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(data[2]))) << 18;
            hash += hash >> 11;
            break;
        case 2:
            hash += Get16Bits(data);
            hash ^= hash << 11;
            hash += hash >> 17;
            break;
        case 1:
            // The odd byte is taken as signed: 0x80 is added as 0xFFFFFF80.
            hash += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*data)));
            hash ^= hash << 10;
            hash += hash >> 1;
            break;
        default: break;
    }
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash;
}

unsigned KEOStringHash(const std::string& s) { return SuperFastHash(s.data(), static_cast<int>(s.size())); }

bool KEOStringEqual(const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()) == 0; }
