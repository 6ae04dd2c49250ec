#include "formats/qtprivateguard.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// The Qt releases whose private classes were read for every use of them
// in the suite. A release goes here only once all of them are checked.
constexpr const char *checkedQtVersions[] = {"5.15.8"};

} // namespace

bool QtPrivateGuard::allowed()
{
    return !qEnvironmentVariableIsSet("YAVO_QT_PUBLIC_ONLY") && checkedAgainst(QT_VERSION_STR, qVersion());
}

bool QtPrivateGuard::checkedAgainst(const QByteArray &builtWith, const QByteArray &running)
{
    const auto checked = [](const QByteArray &version) {
        return std::find(std::begin(checkedQtVersions), std::end(checkedQtVersions), version)
                != std::end(checkedQtVersions);
    };
    return checked(builtWith) && checked(running);
}
