// Symbolic links and file stamps.
#include "Platform/Platform.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace norvel::platform::core::os {

bool ReadSymbolicLink(const QString& path, QString& target)
{
    if (path.isEmpty())
        return false;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info;
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return false;

    // st_size is only a hint (zero for some file systems, stale if the link
    // changes meanwhile): grow until the whole target fits.
    size_t size = info.st_size > 0 ? size_t(info.st_size) + 1 : 256;
    for (;;) {
        std::vector<char> buffer(size);
        const ssize_t length = ::readlink(encoded.constData(), buffer.data(), buffer.size());
        if (length < 0)
            return false;
        if (size_t(length) < buffer.size()) {
            target = QFile::decodeName(QByteArray(buffer.data(), int(length)));
            return true;
        }
        if (size > (size_t(1) << 24))
            return false;
        size *= 2;
    }
}

bool GetFileStamp(const QByteArray& encodedPath, FileStamp& stamp)
{
    struct stat info;
    if (encodedPath.isEmpty() || ::stat(encodedPath.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp.size = std::uint64_t(info.st_size);
    stamp.modifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

} // namespace norvel::platform::core::os
