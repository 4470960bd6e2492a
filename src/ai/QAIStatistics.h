#ifndef QAISTATISTICS_H
#define QAISTATISTICS_H

#include <cstdint>
#include <vector>

#include "rules/Pad.h"
#include "ai/QAIPadStatistics.h"

// The computer players' model of what is left in the deck, counted down from the standard deck
// as the pads are drawn. One instance serves every computer seat of a match; matches therefore
// run one after another in a process.
class QAIStatistics {
public:
    static QAIStatistics* SharedStatistics();
    static void DeleteSharedStatistics();

    // Appends the standard deck for the number of players; once per instance.
    void Initialize(unsigned short playerCount);
    void SetPadCount(unsigned short count) { padCount = count; }
    unsigned short GetPadCount() const { return padCount; }
    void AddDrawnPad(const Pad& pad) { UpdatePadInfo(pad); }
    void UpdatePadInfo(const Pad& pad);

    QAIPadStatistics* GetPadStats(const Pad& pad);
    const QAIPadStatistics* GetPadStats(const Pad& pad) const;
    unsigned short GetDeckCount(const Pad& pad) const;
    std::vector<Pad> GetAvailablePads() const { return availablePads; }
    const std::vector<QAIPadStatistics>& GetAllPadStats() const { return padStatistics; }

    float ProbabilityPad(const Pad& pad) const;
    float ProbabilityCoin() const;
    // Kind 0: any stall.
    float ProbabilityMarketplace(MARKETPLACE_TYPE kind) const;
    // Gender none: any animal of the species.
    float ProbabilityAnimal(ANIMAL_TYPE species, ANIMAL_GENDER gender) const;

private:
    QAIStatistics();
    float ProbabilityOf(const Pad& pad) const;
    void AddEntry(const Pad& pad, unsigned short count);

    uint16_t padCount;
    std::vector<Pad> availablePads;
    std::vector<QAIPadStatistics> padStatistics;

    static QAIStatistics* sharedInstance;
};

#endif
