#ifndef KEOSERIALIZABLE_H
#define KEOSERIALIZABLE_H

// Anything that can travel as the payload of a KEOPacket.
class KEOSerializable {
public:
    virtual ~KEOSerializable() {}

    // Allocates a buffer with malloc, writes the object into it and hands the buffer and its length
    // to the caller, who owns it from then on. An object that cannot be written leaves both
    // out-arguments untouched.
    virtual void Serialize(unsigned char** data, unsigned* size) const = 0;
    // Reads the object back from a buffer that it does not own.
    virtual void Deserialize(const unsigned char* data, unsigned size) = 0;
};

#endif
