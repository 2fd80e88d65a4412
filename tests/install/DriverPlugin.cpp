#include "install/DriverPlugin.h"

#include "install/InstalledProgramDriver.h"

QObject* DriverPlugin::create(const QString& name, const QString& entry) {
    if (name.compare(QLatin1String("lorvanidriver"), Qt::CaseInsensitive) != 0) {
        return nullptr;
    }
    return new InstalledProgramDriver(entry);
}
