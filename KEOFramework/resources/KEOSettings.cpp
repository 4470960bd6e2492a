/*
 * Builds the shared table on the first call; callers don't delete it.
 */
#include "resources/KEOSettings.h"

KEOSettings* KEOSettings::SharedSettings() {
    static KEOSettings settings;
    return &settings;
}
