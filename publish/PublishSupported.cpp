/*
 * Build that has the publish code compiled in.
 */
#include "publish/PublishSupport.h"

namespace tenvik {

bool PublishSupported()
{
    return true;
}

} // namespace tenvik
