/*
 * Models the undrawn deck as one entry per kind of pad, holding the count left and its share of
 * padCount. Initialize must fill the entries before any draw is counted; UpdatePadInfo then lowers
 * one entry at a time. The probability queries add up stored shares and yield 0 for a kind without
 * an entry. A second list, availablePads, tracks which genderless animals are still to come.
 */
#include "ai/QAIStatistics.h"

#include <algorithm>

#include "core/KEOLogger.h"
#include "core/KEOMemory.h"

namespace {

const unsigned short kWithoutGender = 7;
const unsigned short kPerGender = 2;
// Must stay the sum of the counts above: 7 without gender plus 2 for each of the two genders.
const unsigned short kPerSpecies = 11;
const unsigned short kStallsPerKind = 3;
const unsigned short kCoins = 12;
const unsigned short kStallsAndCoins = 4 * kStallsPerKind + kCoins;

}  // namespace

QAIStatistics* QAIStatistics::sharedInstance = nullptr;

QAIStatistics::QAIStatistics() : padCount(0) {}

QAIStatistics* QAIStatistics::SharedStatistics() {
    if (!sharedInstance) sharedInstance = KEONEW QAIStatistics();
    return sharedInstance;
}

void QAIStatistics::DeleteSharedStatistics() {
    delete sharedInstance;
    // Clearing the pointer lets the next SharedStatistics call build a new instance, which is
    // empty until Initialize runs. Pointers fetched earlier are dead from here on.
    sharedInstance = nullptr;
}

void QAIStatistics::AddEntry(const Pad& pad, unsigned short count) {
    padStatistics.push_back(QAIPadStatistics(pad, count, static_cast<float>(count) / static_cast<float>(padCount)));
}

void QAIStatistics::Initialize(unsigned short playerCount) {
    const unsigned short species = static_cast<unsigned short>(playerCount + 3);
    // Has to be set before the first AddEntry, which divides by it. Three players give 6 species
    // and 11 * 6 + 24 = 90 pads; five players give 8 species and 112.
    padCount = static_cast<uint16_t>(kPerSpecies * species + kStallsAndCoins);
    for (int s = ANIMAL_TYPE_FLAMINGO; s <= species; ++s) {
        const ANIMAL_TYPE type = static_cast<ANIMAL_TYPE>(s);
        availablePads.push_back(Pad::Animal(type, ANIMAL_GENDER_NONE));
        AddEntry(Pad::Animal(type, ANIMAL_GENDER_NONE), kWithoutGender);
        AddEntry(Pad::Animal(type, ANIMAL_GENDER_MALE), kPerGender);
        AddEntry(Pad::Animal(type, ANIMAL_GENDER_FEMALE), kPerGender);
    }
    for (int kind = MARKETPLACE_TYPE_1; kind <= MARKETPLACE_TYPE_4; ++kind)
        AddEntry(Pad::Marketplace(static_cast<MARKETPLACE_TYPE>(kind)), kStallsPerKind);
    AddEntry(Pad::Coin(), kCoins);
}

void QAIStatistics::UpdatePadInfo(const Pad& pad) {
    QAIPadStatistics* entry = GetPadStats(pad);
    if (!entry) return;
    // A rigged deck (the tutorial's) can hold more of a kind than the standard deck.
    if (entry->countLeft == 0) {
        KEO_LOG_DEBUG("More pads of kind %d/%d drawn than the deck holds; the count stays at 0.", pad.type,
                      pad.animalType);
        return;
    }
    --entry->countLeft;
    // Only the drawn kind gets a new share, taken from padCount as it stands now; padCount itself
    // is changed through SetPadCount. The zero test avoids a division by zero.
    entry->probability = padCount == 0 ? 0.0f : static_cast<float>(entry->countLeft) / static_cast<float>(padCount);
    if (entry->countLeft != 0) return;
    std::vector<Pad>::iterator gone = std::find(availablePads.begin(), availablePads.end(), pad);
    // Stalls, coins and gendered animals were not put in this list, so for them nothing is found
    // and nothing is erased.
    if (gone != availablePads.end()) availablePads.erase(gone);
}

QAIPadStatistics* QAIStatistics::GetPadStats(const Pad& pad) {
    for (QAIPadStatistics& entry : padStatistics) {
        // The pointer leads into the vector, so a later AddEntry can invalidate it.
        if (entry.pad == pad) return &entry;
    }
    return nullptr;
}

const QAIPadStatistics* QAIStatistics::GetPadStats(const Pad& pad) const {
    for (const QAIPadStatistics& entry : padStatistics) {
        if (entry.pad == pad) return &entry;
    }
    return nullptr;
}

unsigned short QAIStatistics::GetDeckCount(const Pad& pad) const {
    const QAIPadStatistics* entry = GetPadStats(pad);
    return entry ? entry->countLeft : 0;
}

float QAIStatistics::ProbabilityOf(const Pad& pad) const {
    const QAIPadStatistics* entry = GetPadStats(pad);
    return entry ? entry->probability : 0.0f;
}

float QAIStatistics::ProbabilityPad(const Pad& pad) const {
    switch (pad.type) {
        case PAD_TYPE_MARKETPLACE: return ProbabilityMarketplace(pad.marketplaceType);
        case PAD_TYPE_COIN: return ProbabilityCoin();
        case PAD_TYPE_ANIMAL: return ProbabilityAnimal(pad.animalType, pad.animalGender);
        default: return 0.0f;
    }
}

float QAIStatistics::ProbabilityCoin() const { return ProbabilityOf(Pad::Coin()); }

float QAIStatistics::ProbabilityMarketplace(MARKETPLACE_TYPE kind) const {
    if (kind != MARKETPLACE_TYPE_NONE) return ProbabilityOf(Pad::Marketplace(kind));
    // In a fresh three-player deck the four kinds give 4 * 3 / 90, about 0.13.
    float sum = 0.0f;
    for (int k = MARKETPLACE_TYPE_1; k <= MARKETPLACE_TYPE_4; ++k)
        sum += ProbabilityOf(Pad::Marketplace(static_cast<MARKETPLACE_TYPE>(k)));
    return sum;
}

float QAIStatistics::ProbabilityAnimal(ANIMAL_TYPE species, ANIMAL_GENDER gender) const {
    const QAIPadStatistics* entry = GetPadStats(Pad::Animal(species, gender));
    if (!entry) return 0.0f;
    float probability = entry->probability;
    // Genderless stands for the whole species here: 7 + 2 + 2 of 90 pads in a fresh three-player
    // deck. GetDeckCount, by contrast, returns just the 7 for the same pad.
    if (gender == ANIMAL_GENDER_NONE) {
        probability += ProbabilityOf(Pad::Animal(species, ANIMAL_GENDER_MALE));
        probability += ProbabilityOf(Pad::Animal(species, ANIMAL_GENDER_FEMALE));
    }
    return probability;
}
