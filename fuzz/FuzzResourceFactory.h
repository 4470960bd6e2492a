#ifndef FUZZRESOURCEFACTORY_H
#define FUZZRESOURCEFACTORY_H

#include "resources/KEOResourceFactory.h"

// Resources as the catalogue declares them, without the graphics or sound behind them: the
// animations are the real class (their sheets are looked up through the catalogue), everything
// else is a plain resource of its kind.
class FuzzResourceFactory : public KEOResourceFactory {
public:
    KEOResource* CreateResource(const std::string& id, const std::string& filename, KEOResourceType type) override;
    KEOResource* CreateResourceFromXML(TiXmlElement* element, KEOResourceType type) override;
};

#endif
