#ifndef ZOODATA_H
#define ZOODATA_H

#include <vector>

#include "rules/Barn.h"
#include "rules/Enclosure.h"

// One player's zoo: four enclosures, indexed by their id, and the barn.
class ZooData {
public:
    static const int ENCLOSURE_COUNT = 4;
    static const int EXTRA_ENCLOSURE = 3;

    ZooData();

    // Builds the four enclosures of a new zoo; called once.
    void CreateEnclosures();
    // The money action expand.
    void AddExtraEnclosure();

    // Null for an index outside the enclosures.
    Enclosure* GetEnclosure(int index);
    const Enclosure* GetEnclosure(int index) const;

    // Whether a stall of that kind (1 to 4) has ever stood in the zoo; the board sets these when it
    // shows a stall kind for the first time.
    bool HasMarketplaceType(MARKETPLACE_TYPE kind) const;
    void SetMarketplaceType(MARKETPLACE_TYPE kind);

    std::vector<Enclosure> enclosures;
    Barn barn;
    bool marketplaceTypes[MARKETPLACE_TYPE_4 + 1];
};

#endif
