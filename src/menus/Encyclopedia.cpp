#include "Encyclopedia.h"

#include "KEOMessages.h"

#include <string>

namespace {
struct EntryKeys {
    ANIMAL_TYPE type;
    const char* name;
};

const EntryKeys ENTRIES[] = {
    {ANIMAL_TYPE_PANDA, "Panda"},       {ANIMAL_TYPE_ZEBRA, "Zebra"},       {ANIMAL_TYPE_LEOPARD, "Leopard"},
    {ANIMAL_TYPE_KANGAROO, "Kangaroo"}, {ANIMAL_TYPE_ELEPHANT, "Elephant"}, {ANIMAL_TYPE_FLAMINGO, "Flamingo"},
    {ANIMAL_TYPE_CAMEL, "Camel"},       {ANIMAL_TYPE_CHIMPANZEE, "Chimpanzee"},
};
}  // namespace

Encyclopedia::Encyclopedia() : index(0) {
    KEOMessages* messages = KEOMessages::SharedMessages();
    for (const EntryKeys& keys : ENTRIES) {
        std::string key = std::string("Encyclopedia.") + keys.name;
        entries.emplace_back(keys.type, messages->GetMessage(key + ".Title"), messages->GetMessage(key));
    }
}

AnimalEntry Encyclopedia::GetRandomEntry() {
    ++index;
    if (index >= entries.size()) index = 0;
    return entries[index];
}
