/*
 * Builds an entry from strings taken by value and moved into its fields, which saves a second
 * copy.
 */
#include "menus/AnimalEntry.h"

#include <utility>

AnimalEntry::AnimalEntry(ANIMAL_TYPE entryType, std::string entryTitle, std::string entryText)
    : type(entryType), title(std::move(entryTitle)), text(std::move(entryText)) {}
