/*
 * Holds a fixed table of species and message keys and turns it into entries with their texts when
 * an Encyclopedia is built. GetRandomEntry then walks through those entries in a circle.
 */
#include "menus/Encyclopedia.h"

#include "resources/KEOMessages.h"

namespace {
struct EntryKeys {
    ANIMAL_TYPE type;
    const char* title;
    const char* text;
};

// The order here is the order in which the entries are handed out.
const EntryKeys ENTRIES[] = {
    {ANIMAL_TYPE_PANDA, "Encyclopedia.Panda.Title", "Encyclopedia.Panda"},
    {ANIMAL_TYPE_ZEBRA, "Encyclopedia.Zebra.Title", "Encyclopedia.Zebra"},
    {ANIMAL_TYPE_LEOPARD, "Encyclopedia.Leopard.Title", "Encyclopedia.Leopard"},
    {ANIMAL_TYPE_KANGAROO, "Encyclopedia.Kangaroo.Title", "Encyclopedia.Kangaroo"},
    {ANIMAL_TYPE_ELEPHANT, "Encyclopedia.Elephant.Title", "Encyclopedia.Elephant"},
    {ANIMAL_TYPE_FLAMINGO, "Encyclopedia.Flamingo.Title", "Encyclopedia.Flamingo"},
    {ANIMAL_TYPE_CAMEL, "Encyclopedia.Camel.Title", "Encyclopedia.Camel"},
    {ANIMAL_TYPE_CHIMPANZEE, "Encyclopedia.Chimpanzee.Title", "Encyclopedia.Chimpanzee"},
};
}  // namespace

Encyclopedia::Encyclopedia() : index(0) {
    KEOMessages* messages = KEOMessages::SharedMessages();
    for (const EntryKeys& keys : ENTRIES) {
        entries.emplace_back(keys.type, messages->GetMessage(keys.title), messages->GetMessage(keys.text));
    }
}

// Nothing is drawn by chance: index moves on before the read, so the calls give entries 1 to 7,
// then 8 wraps to 0, the panda.
AnimalEntry Encyclopedia::GetRandomEntry() {
    ++index;
    if (index >= entries.size()) index = 0;
    return entries[index];
}
