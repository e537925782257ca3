#include "app/PublishCommand.h"

#include <QCoreApplication>

namespace tenvik {

// Not reached: the command line refuses --publish where it is not supported. Kept so that
// the program calls one function on every system, with no fence around it.
PublishResult PublishDepartmentSite(const PublishRequest&, const QString&, const UserProfile&, const QString&)
{
    return {false,
            QCoreApplication::translate("tenvik-export",
                                        "--publish is not available on Windows: publish from Linux, or copy "
                                        "the folder a Linux machine published")};
}

} // namespace tenvik
