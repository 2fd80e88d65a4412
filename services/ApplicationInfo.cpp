#include "services/ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>

namespace services {
namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}
} // namespace

QString ApplicationInfo::applicationFolder() {
    const QString& folder = folderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void ApplicationInfo::setApplicationFolder(const QString& folder) {
    folderOverride() = QDir::cleanPath(folder);
}

QString ApplicationInfo::pathInApplicationFolder(const QString& fileName) {
    return QDir(applicationFolder()).filePath(fileName);
}

} // namespace services
