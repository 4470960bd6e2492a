#ifndef TKEOHASHMAP_H
#define TKEOHASHMAP_H

#include <unordered_map>

// A hash map with keys of any hashable type (integer codes, in the framework).
template <typename K, typename V>
class TKEOHashMap : public std::unordered_map<K, V> {};

#endif
