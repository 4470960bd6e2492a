#ifndef ENCLOSURE_H
#define ENCLOSURE_H

#include <cstdint>
#include <vector>

#include "rules/EnclosureSlot.h"

// One enclosure of a zoo with its animal and market-stall places and its scoring. None of the
// operations looks at the active flag; callers decide whether an inactive enclosure counts.
class Enclosure {
public:
    Enclosure();

    void SetActive(bool on) { active = on; }
    bool IsActive() const { return active; }

    void AddAnimalSlot(EnclosureSlot slot);
    void AddMarketPlaceSlot(EnclosureSlot slot);
    short GetAnimalSlotsCount() const { return static_cast<short>(animalSlots.size()); }
    int GetMarketplaceSlotsCount() const { return static_cast<int>(marketplaceSlots.size()); }
    // Null for an index outside the animal places.
    EnclosureSlot* GetAnimalSlot(short id);
    const EnclosureSlot* GetAnimalSlot(short id) const;
    // Null for an index outside the stall places.
    EnclosureSlot* GetMarketplaceSlot(unsigned short index);
    const EnclosureSlot* GetMarketplaceSlot(unsigned short index) const;
    std::vector<EnclosureSlot> GetAnimalSlotVector() const { return animalSlots; }
    void SetAnimalSlotVector(const std::vector<EnclosureSlot>& slots) { animalSlots = slots; }
    void ClearAnimalSlots();

    ANIMAL_TYPE GetAnimalType() const;
    short GetAnimalCount() const;
    short GetNextFreeAnimalSlotID() const;
    bool AnimalSlotsEmpty() const { return GetAnimalCount() == 0; }
    bool AnimalSlotsFull() const { return GetAnimalCount() == GetAnimalSlotsCount(); }
    int GetMarketplaceCount() const;
    short GetNextFreeMarketplaceSlotID() const;
    bool MarketplaceSlotsEmpty() const { return GetMarketplaceCount() == 0; }
    bool MarketplaceSlotsFull() const { return GetMarketplaceCount() == GetMarketplaceSlotsCount(); }
    // A random free animal place, -1 when all are used.
    short GetRandomAnimalSlotID() const;

    // Recomputes the visitor points; true when they changed.
    bool CalcPoints();
    unsigned GetPoints() const { return points; }
    // The value CalcPoints would store, without storing it.
    unsigned ComputePoints() const;

    bool active;
    int32_t id;
    uint16_t fullPoints;
    uint16_t oneShortPoints;
    uint16_t coinsWhenFull;
    bool coinsGiven;
    uint32_t points;
    std::vector<EnclosureSlot> animalSlots;
    std::vector<EnclosureSlot> marketplaceSlots;
};

#endif
