/*
 * Offers a string hash and an equality test, both as functions and as function objects that
 * standard hash containers take as template arguments.
 */
#ifndef KEOSTRINGHASH_H
#define KEOSTRINGHASH_H

#include <string>

unsigned SuperFastHash(const char* data, int length);
unsigned KEOStringHash(const std::string& s);
bool KEOStringEqual(const std::string& a, const std::string& b);

struct KEOStringHashFunc {
    std::size_t operator()(const std::string& s) const { return KEOStringHash(s); }
};

struct KEOStringEqFunc {
    bool operator()(const std::string& a, const std::string& b) const { return KEOStringEqual(a, b); }
};

#endif
