/*
 * Destroying a row frees only its list of pointers, never the buttons they name.
 */
#include "board/money/BarnOverview.h"

BarnOverview::BarnOverview() : leftButtonID(0), rightButtonID(0), firstVisibleSlot(0), playerIndex(0) {}

BarnOverview::BarnOverview(const BarnOverview& other) = default;

BarnOverview& BarnOverview::operator=(const BarnOverview& other) = default;

BarnOverview::~BarnOverview() {}
