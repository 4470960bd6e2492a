/*
 * Draws whole numbers from the C library generator, whose single sequence is shared by everything
 * that calls rand.
 */
#include "core/KEORandom.h"

#include <cstdlib>
#include <ctime>

void KEO_RandomDoSeed() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void KEO_RandomSeed(unsigned seed) { std::srand(seed); }

int KEO_Random(int n) {
    if (n <= 0) return 0;
    return std::rand() % (n + 1);
}

int KEO_Random(int a, int b) {
    if (b <= a) return a;
    return a + KEO_Random(b - a);
}
