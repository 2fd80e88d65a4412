#include "install/DriverPlugin.h"

#include "install/InstalledProgramDriver.h"

QObject* DriverPlugin::create(const QString& name, const QString& specification) {
    if (name.compare(QLatin1String("lorvanidriver"), Qt::CaseInsensitive) != 0) {
        return nullptr;
    }
    return new InstalledProgramDriver(specification);
}
