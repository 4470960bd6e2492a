#ifndef KEORANDOM_H
#define KEORANDOM_H

// Seeds from the clock.
void KEO_RandomDoSeed();
// Seeds with a fixed value, so a run can be repeated.
void KEO_RandomSeed(unsigned seed);
// 0 to n inclusive; 0 for a negative n.
int KEO_Random(int n);
// a to b inclusive; a when the range is empty.
int KEO_Random(int a, int b);

#endif
