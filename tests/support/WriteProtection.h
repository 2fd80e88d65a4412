#pragma once

#include <QString>
#include <sys/types.h>

// Makes a dictionary file, or the folder it lies in, read-only for real while it lives, as for
// a user running a copy someone else installed. File permissions do not stop root, so a test run
// as root also acts as the unprivileged user "nobody" for that time; the file and folder are
// opened up far enough that only the protection in question stops a write.
class WriteProtection {
public:
    enum class Target { File, Folder };

    WriteProtection(const QString& filePath, Target target);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    // Whether writing is refused now, tried with the system's own calls: opening the file for
    // writing, or making a file beside it.
    bool refusesWrites() const;

private:
    QString filePath_;
    QString folder_;
    Target target_;
    mode_t fileMode_;
    mode_t folderMode_;
    bool droppedRoot_ = false;
};
