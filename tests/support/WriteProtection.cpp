#include "support/WriteProtection.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

mode_t modeOf(const QString& path) {
    struct stat status {};
    ::stat(path.toLocal8Bit().constData(), &status);
    return status.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    if (::chmod(path.toLocal8Bit().constData(), mode) != 0) {
        qWarning("chmod %s failed: %d", qPrintable(path), errno);
    }
}

} // namespace

WriteProtection::WriteProtection(const QString& filePath, Target target)
    : filePath_(filePath)
    , folder_(QFileInfo(filePath).absolutePath())
    , target_(target)
    , fileMode_(modeOf(filePath))
    , folderMode_(modeOf(folder_)) {
    // Everyone may read; only the protected thing refuses writing.
    if (target_ == Target::File) {
        setMode(filePath_, 0444);
        setMode(folder_, 0777);
    } else {
        setMode(filePath_, 0666);
        setMode(folder_, 0555);
    }
    if (::geteuid() == 0) {
        droppedRoot_ = ::seteuid(nobody) == 0;
        if (!droppedRoot_) {
            qWarning("could not act as an unprivileged user: %d", errno);
        }
    }
}

WriteProtection::~WriteProtection() {
    if (droppedRoot_ && ::seteuid(0) != 0) {
        qWarning("could not return to root: %d", errno);
    }
    setMode(folder_, folderMode_);
    setMode(filePath_, fileMode_);
}

bool WriteProtection::refusesWrites() const {
    if (target_ == Target::File) {
        const int fd = ::open(filePath_.toLocal8Bit().constData(), O_WRONLY);
        if (fd >= 0) {
            ::close(fd);
            return false;
        }
        return errno == EACCES || errno == EPERM || errno == EROFS;
    }
    const QByteArray probe = (folder_ + QStringLiteral("/write-probe")).toLocal8Bit();
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }
    return errno == EACCES || errno == EPERM || errno == EROFS;
}
