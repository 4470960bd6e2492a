#ifndef KEORESOURCEMANAGER_H
#define KEORESOURCEMANAGER_H

#include "resources/KEOResourceType.h"
#include "core/TKEOKeyValueMap.h"

#include <string>
#include <vector>

class KEOResource;
class KEOResourceGroup;
class TiXmlElement;

// The one owner of every resource and group named by the catalogue "resources.xml". Resources are
// created unloaded when the catalogue is read and loaded on first request.
class KEOResourceManager {
public:
    KEOResourceManager(const KEOResourceManager&) = delete;
    KEOResourceManager& operator=(const KEOResourceManager&) = delete;

    static KEOResourceManager* SharedResourceManager();
    static void DeleteResourceManager();

    // Reads the catalogue; false, with an ERROR naming it, when it is missing or cannot be parsed.
    // Without it the game has nothing to show, so the application treats that as a broken install.
    bool LoadResources(const std::string& path);
    // Registers the resources declared by the children of element, also adding them to group
    // when it is not null. False for a null element.
    bool LoadResources(TiXmlElement* element, KEOResourceGroup* group);

    // Maps id to resource; a resource replacing another one deletes the older object.
    void AddResource(const std::string& id, KEOResource* resource);
    // True for every id the table has an entry for, including ids asked for but never declared.
    bool HasResource(const std::string& id);
    // The resource, loaded first when needed; null for an id the catalogue does not declare. A
    // resource whose load failed is logged once and returned unloaded from then on, without
    // another read; releasing it or its group does not change that.
    KEOResource* GetResource(const std::string& id);
    // The declared resource as it is, neither loaded nor remembered; null for an undeclared id.
    KEOResource* FindResource(const std::string& id) const;
    void ReleaseResource(const std::string& id);

    KEOResourceGroup* GetGroup(const std::string& name);
    // The declared resources that belong to no group, in no particular order.
    std::vector<KEOResource*> GetUngroupedResources() const;
    bool LoadGroup(KEOResourceGroup* group);
    void ReleaseGroup(const std::string& name);

    void FreeAllResources();
    void DumpMemoryUsage();

private:
    KEOResourceManager();
    ~KEOResourceManager();

    void AddGroup(KEOResourceGroup* group);
    void DeleteReplacedResource(KEOResource* resource);
    static bool NeedsLoad(const KEOResource* resource);
    static bool LoadLogged(KEOResource* resource);

    TKEOKeyValueMap<KEOResource*> resources;
    TKEOKeyValueMap<KEOResourceGroup*> groups;
    TKEOKeyValueMap<KEOResourceType> elementKinds;
    KEOResourceGroup* groupBeingRead;

    static KEOResourceManager* sharedManager;
};

#endif
