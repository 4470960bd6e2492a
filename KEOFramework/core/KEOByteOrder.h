#ifndef KEOBYTEORDER_H
#define KEOBYTEORDER_H

#include <cstdint>
#include <vector>

// The framework's binary files (PVR textures, texture files, baked fonts) store their words
// little-endian, whatever the machine's own order.

inline std::uint32_t KEO_ReadWordLE(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

inline void KEO_AppendWordLE(std::vector<unsigned char>& out, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(word >> shift));
}

#endif
