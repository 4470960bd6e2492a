#include "resources/FileUtil.h"

#include "resources/KEOFileManager.h"

std::string FileUtil::GetFullPath(const std::string& name) {
    KEOFileManager* manager = KEOFileManager::SharedFileManager();
    return manager ? manager->GetBundlePath(name) : std::string();
}
