#pragma once

#include <QString>

namespace services {

// Where the program's files are and what it is called.
class ApplicationInfo {
public:
    // The folder that holds the executable, without a trailing separator.
    static QString applicationFolder();
    // Points the program at another folder (tests use a temporary one); empty restores the
    // executable's folder.
    static void setApplicationFolder(const QString& folder);
    // A file's full path in the application folder.
    static QString pathInApplicationFolder(const QString& fileName);

    static QString applicationTitle() { return QStringLiteral("Lorvani"); }
};

} // namespace services
