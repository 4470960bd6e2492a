/*
 * Keeps plain pointers in the order added; a resource added twice is listed twice.
 */
#include "resources/KEOResourceGroup.h"

KEOResourceGroup::KEOResourceGroup(const std::string& groupName) : name(groupName) {}

void KEOResourceGroup::AddResource(KEOResource* resource) { members.push_back(resource); }

void KEOResourceGroup::RemoveResource(KEOResource* resource) { members.remove(resource); }
