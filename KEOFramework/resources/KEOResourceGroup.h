#ifndef KEORESOURCEGROUP_H
#define KEORESOURCEGROUP_H

#include <list>
#include <string>

class KEOResource;

// A named set of resources loaded and released together. It does not own its members.
class KEOResourceGroup {
public:
    explicit KEOResourceGroup(const std::string& name);

    const std::string& GetName() const { return name; }
    const std::list<KEOResource*>& GetResources() const { return members; }
    void AddResource(KEOResource* resource);
    // Drops every occurrence of resource; used when the manager deletes it.
    void RemoveResource(KEOResource* resource);

private:
    std::string name;
    std::list<KEOResource*> members;
};

#endif
