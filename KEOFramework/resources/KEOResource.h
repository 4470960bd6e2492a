#ifndef KEORESOURCE_H
#define KEORESOURCE_H

#include "resources/FileUtil.h"
#include "resources/KEOResourceType.h"

#include <string>

class TiXmlElement;

// Base of every asset the catalogue names. A resource is created unloaded and may be loaded and
// freed any number of times; the resource manager owns it for its whole life.
class KEOResource {
public:
    KEOResource();
    KEOResource(const std::string& id, const std::string& filename, KEOResourceType type);
    // Takes "id" and "filename" from the element; missing attributes give empty strings and a
    // null element gives empty strings and type group.
    KEOResource(TiXmlElement* element, KEOResourceType type);
    virtual ~KEOResource();

    virtual bool Load();
    virtual void Free();
    // Bytes the loaded resource holds.
    virtual unsigned Size();

    std::string GetId() const { return id; }
    const std::string& GetFilename() const { return filename; }
    KEOResourceType GetType() const { return type; }
    bool IsLoaded() const { return loaded; }
    // Whether a load of this resource has failed in this run. The resource manager marks it and
    // then leaves it unloaded: a file that is missing or damaged stays so until the game ends.
    bool HasFailedToLoad() const { return failedToLoad; }
    void MarkFailedToLoad() { failedToLoad = true; }

    // The full path of the bundle's file called name; failing that, name itself when it is the
    // path of an existing file that does not lie above the working folder; else empty. A name
    // refused by CheckCatalogueFileName is found nowhere.
    static std::string FindFile(const std::string& name);
    // For a name that FindFile did not find: where it was looked for and why nothing is there
    // (FileUtil::ExplainMissing). Nothing is named for a name the catalogue refused: it has said
    // why as it read the name, and the file was never looked for.
    static FileUtil::MissingFile ExplainNotFound(const std::string& name);
    // The catalogue may only name files inside the bundle. A name that is absolute or climbs out
    // of it is logged as an ERROR and from then on found nowhere, so that its loader and the
    // install check both take it for a missing file. Returns whether the name is kept.
    static bool CheckCatalogueFileName(const std::string& id, const std::string& name);

protected:
    std::string id;
    std::string filename;
    KEOResourceType type;
    bool loaded;

private:
    bool failedToLoad;
};

#endif
