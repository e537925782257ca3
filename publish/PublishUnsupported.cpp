/*
 * Build without the publish code, where --publish is refused.
 */
#include "publish/PublishSupport.h"

namespace tenvik {

bool PublishSupported()
{
    return false;
}

} // namespace tenvik
