// Reads the input as a packet of the game's transport: the first byte is the message id, the
// rest the payload. The message is made by the factory, read from the payload, and written again.
#include "rules/GMFactory.h"
#include "rules/GameMessage.h"
#include "core/KEOLogger.h"
#include "net/KEOPacket.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KEOLogger::logFilter = "~silent";
    if (size == 0) return 0;
    KEOPacket packet(data[0], 1);
    packet.SetPacketData(data + 1, static_cast<unsigned>(size - 1));
    std::unique_ptr<GameMessage> message(GMFactory::CreateGameMessage(packet.GetID()));
    if (!message) return 0;
    message->Deserialize(packet.GetData(), packet.GetSize());
    unsigned char* bytes = nullptr;
    unsigned length = 0;
    message->Serialize(&bytes, &length);
    std::free(bytes);
    message->ToText();
    return 0;
}
