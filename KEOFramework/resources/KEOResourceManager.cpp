/*
 * Reads the XML catalogue into a table of unloaded resources by id and a table of named groups
 * that point into it, then loads and frees them on request. LoadResources comes first: the factory
 * makes an object for an element, AddResource files it under its id, and the group being read, if
 * any, keeps a pointer. GetResource and LoadGroup both go through NeedsLoad and LoadLogged, so a
 * failed load is treated alike on either path. Releasing calls Free but keeps the object; only
 * replacement and FreeAllResources, which the destructor calls, delete it.
 */
#include "resources/KEOResourceManager.h"

#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "resources/KEOResource.h"
#include "resources/KEOResourceFactory.h"
#include "resources/KEOResourceGroup.h"
#include "resources/KEOXmlFile.h"

#include <tinyxml.h>

#include <set>

KEOResourceManager* KEOResourceManager::sharedManager = nullptr;

namespace {

const char* const kGroupElement = "group";

// Running totals of DumpMemoryUsage for one kind of resource.
struct KindStats {
    int count = 0;
    // A double, so that the sum of many unsigned sizes cannot wrap around.
    double bytes = 0.0;
    void Add(unsigned size) {
        ++count;
        bytes += size;
    }
};

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

// After DeleteResourceManager the next call builds a new manager with empty tables, so the
// catalogue has to be read again.
KEOResourceManager* KEOResourceManager::SharedResourceManager() {
    if (!sharedManager) sharedManager = KEONEW KEOResourceManager();
    return sharedManager;
}

void KEOResourceManager::DeleteResourceManager() {
    delete sharedManager;
    sharedManager = nullptr;
}

// The table is matched against the element names exactly as written; an element whose name is not
// listed here is passed over when the catalogue is read.
KEOResourceManager::KEOResourceManager() : groupBeingRead(nullptr) {
    elementKinds[kGroupElement] = KEO_RESOURCE_TYPE_GROUP;
    elementKinds["image"] = KEO_RESOURCE_TYPE_IMAGE;
    elementKinds["animation"] = KEO_RESOURCE_TYPE_ANIMATION;
    elementKinds["font"] = KEO_RESOURCE_TYPE_FONT;
    elementKinds["audio"] = KEO_RESOURCE_TYPE_AUDIO;
    elementKinds["music"] = KEO_RESOURCE_TYPE_MUSIC;
    elementKinds["stream"] = KEO_RESOURCE_TYPE_STREAM;
}

// The shared factory goes too, after the resources; a later SharedFactory call asks the platform
// for a new one.
KEOResourceManager::~KEOResourceManager() {
    FreeAllResources();
    KEOResourceFactory::DeleteFactory();
}

bool KEOResourceManager::LoadResources(const std::string& path) {
    KEO_LOG_INFO("Start loading resources...");
    std::string fullPath = KEOResource::FindFile(path);
    TiXmlDocument document;
    bool read = false;
    if (fullPath.empty()) {
        KEO_LOG_ERROR("Could not find the resource catalogue '%s'.", path.c_str());
    } else if (!KEOXmlFile::Load(fullPath, &document)) {
        KEO_LOG_ERROR("Could not read the resource catalogue '%s': %s (line %d).", fullPath.c_str(),
                      document.ErrorDesc(), document.ErrorRow());
    } else {
        TiXmlElement* root = document.RootElement();
        // The root's own children are registered first, without a group. Its "group" elements are
        // skipped in this pass and handled by the loop below.
        LoadResources(root, nullptr);
        for (TiXmlElement* child = root ? root->FirstChildElement(kGroupElement) : nullptr; child;
             child = child->NextSiblingElement(kGroupElement)) {
            const char* name = child->Attribute("id");
            KEOResourceGroup* group = KEONEW KEOResourceGroup(name ? name : "");
            LoadResources(child, group);
            // The group is registered only once it is filled, because a group of the same name
            // deletes the earlier one. Until then groupBeingRead is the only way for a replacement
            // to reach it.
            AddGroup(group);
        }
        // Tells only that the document was parsed: without a factory the groups are registered
        // empty and the result is still true.
        read = true;
    }
    KEO_LOG_INFO("...done!");
    return read;
}

bool KEOResourceManager::LoadResources(TiXmlElement* element, KEOResourceGroup* group) {
    if (!element) return false;
    KEOResourceFactory* factory = KEOResourceFactory::SharedFactory();
    if (!factory) {
        KEO_LOG_ERROR("No resource factory: the resources of the catalogue are left out.");
        return true;
    }
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        TKEOKeyValueMap<KEOResourceType>::const_iterator kind = elementKinds.find(child->ValueStr());
        // Unknown elements and groups make no resource, so a group nested inside another group is
        // ignored together with its children.
        if (kind == elementKinds.end() || kind->second == KEO_RESOURCE_TYPE_GROUP) continue;
        KEOResource* resource = factory->CreateResourceFromXML(child, kind->second);
        if (!resource) continue;
        // The group being read is not registered yet; a replaced member must leave it too.
        groupBeingRead = group;
        // Replacement happens before the new object joins the group. With "a" declared twice in
        // one group, the first object is taken out and deleted here, then the second is added,
        // leaving one member. Elements without an id share the empty id and replace each other in
        // the same way.
        AddResource(resource->GetId(), resource);
        groupBeingRead = nullptr;
        if (group) group->AddResource(resource);
    }
    return true;
}

void KEOResourceManager::AddResource(const std::string& id, KEOResource* resource) {
    if (!resource) return;
    TKEOKeyValueMap<KEOResource*>::iterator entry = resources.find(id);
    // An entry left null by an earlier GetResource is filled without a warning, and adding the
    // same object again under its id deletes nothing.
    if (entry != resources.end() && entry->second && entry->second != resource) {
        KEO_LOG_WARN("Resource id '%s' is declared twice; the later declaration replaces the earlier one.", id.c_str());
        DeleteReplacedResource(entry->second);
    }
    resources[id] = resource;
}

// The pointer has to leave the groups before the delete, since LoadGroup and ReleaseGroup call
// into their members. The replacement does not inherit the membership: if group A holds "x" and
// group B declares "x" later, A loses it and only B has the new one. Pointers handed out earlier
// for this id become invalid.
void KEOResourceManager::DeleteReplacedResource(KEOResource* resource) {
    for (TKEOKeyValueMap<KEOResourceGroup*>::value_type& group : groups) group.second->RemoveResource(resource);
    if (groupBeingRead) groupBeingRead->RemoveResource(resource);
    resource->Free();
    delete resource;
}

void KEOResourceManager::AddGroup(KEOResourceGroup* group) {
    TKEOKeyValueMap<KEOResourceGroup*>::iterator entry = groups.find(group->GetName());
    if (entry != groups.end()) {
        KEO_LOG_WARN("Resource group '%s' is declared twice; the later declaration replaces the earlier one.",
                     group->GetName().c_str());
        // Deletes only the list. The members of the earlier group stay in the resource table and,
        // unless another group lists them, count as ungrouped from here on. The new group must be
        // a different object from the registered one.
        delete entry->second;
        entry->second = group;
        return;
    }
    groups[group->GetName()] = group;
}

// Membership is compared by object, not by id. Ids that were asked for but never declared have a
// null entry and are left out.
std::vector<KEOResource*> KEOResourceManager::GetUngroupedResources() const {
    std::set<const KEOResource*> grouped;
    for (const TKEOKeyValueMap<KEOResourceGroup*>::value_type& group : groups)
        grouped.insert(group.second->GetResources().begin(), group.second->GetResources().end());
    std::vector<KEOResource*> ungrouped;
    for (const TKEOKeyValueMap<KEOResource*>::value_type& entry : resources)
        if (entry.second && grouped.count(entry.second) == 0) ungrouped.push_back(entry.second);
    return ungrouped;
}

bool KEOResourceManager::HasResource(const std::string& id) { return resources.find(id) != resources.end(); }

KEOResource* KEOResourceManager::GetResource(const std::string& id) {
    // Every id asked for gets an entry, so an undeclared id is afterwards known (with no resource).
    KEOResource* resource = resources[id];
    // A failed load still returns the object, so a caller that needs the contents has to check
    // IsLoaded. A Load that returns true without setting loaded, as the base class does, runs
    // again on the next request.
    if (resource && NeedsLoad(resource)) LoadLogged(resource);
    return resource;
}

KEOResource* KEOResourceManager::FindResource(const std::string& id) const {
    TKEOKeyValueMap<KEOResource*>::const_iterator entry = resources.find(id);
    return entry == resources.end() ? nullptr : entry->second;
}

bool KEOResourceManager::NeedsLoad(const KEOResource* resource) {
    return !resource->IsLoaded() && !resource->HasFailedToLoad();
}

bool KEOResourceManager::LoadLogged(KEOResource* resource) {
    if (resource->Load()) return true;
    KEO_LOG_ERROR("Could not load resource '%s'.", resource->GetId().c_str());
    // A picture is asked for on every frame that shows it; reading a damaged file again each time
    // only repeats this line. A music track opens its stream on every request instead, and its
    // open also fails while another track still holds the stream, so it is tried again.
    if (resource->GetType() != KEO_RESOURCE_TYPE_MUSIC) resource->MarkFailedToLoad();
    return false;
}

// The object and its entry stay, so pointers to it remain valid. Free is called whether or not the
// resource is loaded, and a failure mark is kept.
void KEOResourceManager::ReleaseResource(const std::string& id) {
    TKEOKeyValueMap<KEOResource*>::iterator entry = resources.find(id);
    if (entry != resources.end() && entry->second) entry->second->Free();
}

KEOResourceGroup* KEOResourceManager::GetGroup(const std::string& name) {
    TKEOKeyValueMap<KEOResourceGroup*>::iterator entry = groups.find(name);
    return entry == groups.end() ? nullptr : entry->second;
}

// The result is true even when members fail to load; the failures show up only in the log and in
// each member's state. A null group counts as nothing to do.
bool KEOResourceManager::LoadGroup(KEOResourceGroup* group) {
    if (!group) return true;
    for (KEOResource* member : group->GetResources()) {
        if (member && NeedsLoad(member)) LoadLogged(member);
    }
    return true;
}

void KEOResourceManager::ReleaseGroup(const std::string& name) {
    KEOResourceGroup* group = GetGroup(name);
    if (!group) return;
    for (KEOResource* member : group->GetResources()) {
        if (member) member->Free();
    }
}

// Deletes once per entry, so a resource may be registered under one id only. Groups do not own
// their members, which is why they can be deleted after them. All pointers handed out before are
// invalid afterwards.
void KEOResourceManager::FreeAllResources() {
    for (TKEOKeyValueMap<KEOResource*>::value_type& entry : resources) {
        if (!entry.second) continue;
        entry.second->Free();
        delete entry.second;
    }
    resources.clear();
    for (TKEOKeyValueMap<KEOResourceGroup*>::value_type& entry : groups) delete entry.second;
    groups.clear();
}

void KEOResourceManager::DumpMemoryUsage() {
    int loadedCount = 0;
    double totalBytes = 0.0;
    KindStats images, animations, audio, fonts;
    for (TKEOKeyValueMap<KEOResource*>::value_type& entry : resources) {
        KEOResource* resource = entry.second;
        if (!resource) {
            KEO_LOG_DEBUG("Resource:  %s it->second is NULL!", entry.first.c_str());
            continue;
        }
        if (!resource->IsLoaded()) continue;
        unsigned size = resource->Size();
        ++loadedCount;
        // Counted for every kind, while the switch below covers four. Loaded music or streams
        // therefore make the totals larger than the sum of the lines per kind.
        totalBytes += size;
        switch (resource->GetType()) {
            case KEO_RESOURCE_TYPE_IMAGE: images.Add(size); break;
            case KEO_RESOURCE_TYPE_ANIMATION: animations.Add(size); break;
            case KEO_RESOURCE_TYPE_AUDIO: audio.Add(size); break;
            case KEO_RESOURCE_TYPE_FONT: fonts.Add(size); break;
            default: break;
        }
    }
    KEO_LOG_DEBUG("=======================================");
    KEO_LOG_DEBUG("RESOURCE STATS:");
    KEO_LOG_DEBUG("=======================================");
    // Includes the null entries of undeclared ids, so it can exceed the number of resources in the
    // catalogue.
    KEO_LOG_DEBUG("Total # of resources:     %d", static_cast<int>(resources.size()));
    KEO_LOG_DEBUG("# of loaded resources:    %d", loadedCount);
    KEO_LOG_DEBUG("# of image resources:     %d", images.count);
    KEO_LOG_DEBUG("# of aniation resources:  %d", animations.count);
    KEO_LOG_DEBUG("# of audio resources:     %d", audio.count);
    KEO_LOG_DEBUG("# of font resources:      %d", fonts.count);
    KEO_LOG_DEBUG("Total size of resources:  %.2f MB", Megabytes(totalBytes));
    KEO_LOG_DEBUG("Total size of images:     %.2f MB", Megabytes(images.bytes));
    KEO_LOG_DEBUG("Total size of animations: %.2f MB", Megabytes(animations.bytes));
    KEO_LOG_DEBUG("Total size of audio:      %.2f MB", Megabytes(audio.bytes));
    KEO_LOG_DEBUG("Total size of fonts:      %.2f MB", Megabytes(fonts.bytes));
    KEO_LOG_DEBUG("=======================================");
}
