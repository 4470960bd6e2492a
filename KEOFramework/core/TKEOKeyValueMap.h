#ifndef TKEOKEYVALUEMAP_H
#define TKEOKEYVALUEMAP_H

#include <string>
#include <unordered_map>

#include "core/KEOStringHash.h"

// A string-keyed hash map. It does not own pointer values: owners delete what they stored.
// Iteration follows the hash order, on which nobody may rely.
template <typename V>
class TKEOKeyValueMap : public std::unordered_map<std::string, V, KEOStringHashFunc, KEOStringEqFunc> {};

#endif
