/*
 * Decides whether the machine is online. It asks Qt's network information backend first and falls
 * back on a scan of the network interfaces when no backend loads or the backend cannot tell.
 */
#include "app/NetworkWatch.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

namespace kelvora::gui {

namespace {

bool SomeInterfaceIsUp()
{
    // An empty interface list ends the loop at once and gives false.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // An interface counts only when it is both up and running and is not loopback, so a
        // machine with only a loopback device is offline.
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

}  // namespace

bool ComputerIsOnline()
{
    // The backend is loaded on the first call only; later calls find the existing instance and
    // skip loading.
    if (QNetworkInformation::instance()
        || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        switch (QNetworkInformation::instance()->reachability()) {
        case QNetworkInformation::Reachability::Online: return true;
        case QNetworkInformation::Reachability::Disconnected:
        case QNetworkInformation::Reachability::Local:
        // Local and Site reachability mean no route to the internet, so they count as offline
        // rather than falling back on the interface scan.
        case QNetworkInformation::Reachability::Site: return false;
        case QNetworkInformation::Reachability::Unknown: break;  // the backend cannot tell
        }
    }
    return SomeInterfaceIsUp();
}

}  // namespace kelvora::gui
