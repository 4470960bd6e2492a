#ifndef KEOPACKET_H
#define KEOPACKET_H

#include <cstdint>

class KEOSerializable;

// The game's message ids travel as this type; the transport never interprets them.
enum KEO_PACKET_ID : uint32_t { KEO_PACKET_ID_NONE = 0 };

// One message of the in-process transport: an id, the id of the client that caused it (-1 for
// none) and a payload that the packet owns. Every copy owns its own copy of the payload.
class KEOPacket {
public:
    KEOPacket(unsigned id, int originator);
    KEOPacket(const KEOPacket& other);
    KEOPacket& operator=(const KEOPacket& other);
    virtual ~KEOPacket();

    KEO_PACKET_ID GetID() const { return id; }
    int GetOriginatorID() const { return originatorID; }
    void SetOriginatorID(int originator) { originatorID = originator; }
    // The payload bytes, null when the packet has none.
    const unsigned char* GetData() const { return data; }
    unsigned GetSize() const { return size; }

    // Copies size bytes of data into a payload of the packet's own.
    void SetPacketData(const unsigned char* data, unsigned size);
    // Takes over the buffer that the object serialises itself into; without one the packet has
    // no payload.
    void SetPacketData(const KEOSerializable& object);

private:
    void ReleaseData();
    void CopyDataFrom(const KEOPacket& other);

    KEO_PACKET_ID id;
    int32_t originatorID;
    uint32_t size;
    unsigned char* data;
};

#endif
