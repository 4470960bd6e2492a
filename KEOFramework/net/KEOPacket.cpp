/*
 * Gives each packet sole ownership of one malloc block. Copying, assigning and both setters start
 * from an empty payload, so a step that fails leaves a packet without data, not one with stale
 * bytes.
 */
#include "net/KEOPacket.h"

#include <cstdlib>
#include <cstring>

#include "net/KEOSerializable.h"

KEOPacket::KEOPacket(unsigned id, int originator)
    : id(static_cast<KEO_PACKET_ID>(id)), originatorID(originator), size(0), data(nullptr) {}

KEOPacket::KEOPacket(const KEOPacket& other) : id(other.id), originatorID(other.originatorID), size(0), data(nullptr) {
    CopyDataFrom(other);
}

KEOPacket& KEOPacket::operator=(const KEOPacket& other) {
    // Without this check, self-assignment would free the payload before copying it.
    if (this == &other) return *this;
    id = other.id;
    originatorID = other.originatorID;
    ReleaseData();
    CopyDataFrom(other);
    return *this;
}

KEOPacket::~KEOPacket() { ReleaseData(); }

void KEOPacket::SetPacketData(const unsigned char* bytes, unsigned count) {
    // The old payload goes first, so bytes must not point into it.
    ReleaseData();
    if (count == 0) return;
    data = static_cast<unsigned char*>(std::malloc(count));
    if (!data) return;
    if (bytes)
        std::memcpy(data, bytes, count);
    else
        std::memset(data, 0, count);
    // Set only once the block is filled; a failed malloc leaves size at 0.
    size = count;
}

void KEOPacket::SetPacketData(const KEOSerializable& object) {
    ReleaseData();
    unsigned char* buffer = nullptr;
    unsigned count = 0;
    object.Serialize(&buffer, &count);
    if (!buffer) return;
    // The buffer must come from malloc, since ReleaseData passes it to free.
    data = buffer;
    size = count;
}

void KEOPacket::ReleaseData() {
    std::free(data);
    data = nullptr;
    size = 0;
}

void KEOPacket::CopyDataFrom(const KEOPacket& other) {
    if (other.size == 0 || !other.data) return;
    SetPacketData(other.data, other.size);
}
