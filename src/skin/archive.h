#pragma once
// Packed skin archives: "ASzf", a little-endian entry count, then per entry a name length, the name,
// the uncompressed size and a zlib stream. Reading treats the bytes as hostile: every length is
// checked against what is left and against fixed caps, so a damaged file costs an error message,
// never a crash, a hang or an unbounded allocation.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace skin {

struct ArchiveEntry {
    QString name;
    QByteArray data;
};

/// Caps that keep a hostile archive from asking for more than a skin ever needs.
struct ArchiveLimits {
    static constexpr quint32 maxEntries = 256;
    static constexpr quint32 maxNameLength = 255;
    static constexpr quint32 maxEntrySize = 16 * 1024 * 1024;
    static constexpr qint64 maxTotalSize = 64 * 1024 * 1024;
    /// Deflate cannot expand beyond about 1032:1; a declared size beyond that is a lie.
    static constexpr qint64 maxExpansion = 1032;
    /// Larger files are not read at all.
    static constexpr qint64 maxFileSize = 32 * 1024 * 1024;
};

class Archive {
public:
    /// Reads @p bytes; on failure returns nothing and sets @p error (what and at which byte offset).
    static std::optional<Archive> read(const QByteArray &bytes, QString *error);
    /// Reads the archive file at @p path, refusing files larger than ArchiveLimits::maxFileSize.
    static std::optional<Archive> readFile(const QString &path, QString *error);

    /// The packed form of @p entries (compression level 9, so every stream starts with 78 DA).
    static QByteArray write(const std::vector<ArchiveEntry> &entries);

    const std::vector<ArchiveEntry> &entries() const { return m_entries; }
    /// The entry named @p name in any letter case, or null.
    const ArchiveEntry *find(const QString &name) const;

private:
    std::vector<ArchiveEntry> m_entries;
};

} // namespace skin
