/*
 * Passes the text as a QUrl to the desktop's default handler.
 */
#include "platform/host/DesktopUrlLauncher.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void DesktopUrlLauncher::open(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace platform
