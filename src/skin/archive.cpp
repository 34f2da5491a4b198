/*
 * Reads and writes a packed skin: a four-byte tag and a little-endian entry count, then for each
 * entry a name length, a Latin-1 name, the unpacked size and one zlib stream. read() walks the
 * bytes with Cursor and checks every length and size against ArchiveLimits before using it. Each
 * entry is inflated to exactly its declared size, and read() either returns the whole archive or
 * fails with the byte offset reached. write() produces the same layout without those checks.
 */
#include "skin/archive.h"

#include <QFile>
#include <QSet>
#include <QtEndian>
#include <zlib.h>

namespace skin {
namespace {

constexpr char kMagic[4] = {'A', 'S', 'z', 'f'};

/// A bounds-checked cursor over the archive's bytes.
class Cursor {
public:
    // The cursor keeps only a reference, so the byte array must outlive it; read() keeps both in
    // one scope.
    explicit Cursor(const QByteArray &bytes) : m_bytes(bytes) {}

    qsizetype offset() const { return m_offset; }
    qsizetype remaining() const { return m_bytes.size() - m_offset; }
    const uchar *here() const { return reinterpret_cast<const uchar *>(m_bytes.constData()) + m_offset; }

    std::optional<quint32> takeUInt32()
    {
        if (remaining() < 4)
            return std::nullopt;
        const quint32 value = qFromLittleEndian<quint32>(here());
        m_offset += 4;
        return value;
    }
    std::optional<QByteArray> take(qsizetype length)
    {
        // A negative or overlong length is refused without moving the offset.
        if (length < 0 || remaining() < length)
            return std::nullopt;
        QByteArray part = m_bytes.mid(m_offset, length);
        m_offset += length;
        return part;
    }
    void skip(qsizetype length) { m_offset += length; }

private:
    const QByteArray &m_bytes;
    qsizetype m_offset = 0;
};

/// Inflates one zlib stream from the start of @p input into exactly @p size bytes.
/// Returns the number of input bytes the stream took, or nothing when the stream is corrupt,
/// truncated, or does not end at exactly @p size bytes.
std::optional<qsizetype> inflateExactly(const uchar *input, qsizetype available, QByteArray &output, quint32 size)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    // zlib counts in 32-bit units: a stream longer than that is far past our caps anyway.
    stream.next_in = const_cast<Bytef *>(input);
    stream.avail_in = uInt(std::min<qsizetype>(available, ArchiveLimits::maxFileSize));
    output.resize(size);
    uchar spare = 0;  // a valid target even for an empty entry
    stream.next_out = size > 0 ? reinterpret_cast<Bytef *>(output.data()) : &spare;
    stream.avail_out = size;
    // With all input present and no room beyond the declared size, one call either reaches the
    // end of the stream or stops for want of input or output: it cannot loop.
    const int result = inflate(&stream, Z_FINISH);
    // Both tests are needed: Z_STREAM_END with fewer bytes means the declared size was too large,
    // and a full buffer without the end means the stream holds more.
    const bool complete = result == Z_STREAM_END && stream.total_out == size;
    // No packed length is stored, so total_in is what tells read() where the next entry's header
    // starts.
    const qsizetype consumed = qsizetype(stream.total_in);
    inflateEnd(&stream);
    if (!complete)
        return std::nullopt;
    return consumed;
}

} // namespace

std::optional<Archive> Archive::read(const QByteArray &bytes, QString *error)
{
    Cursor cursor(bytes);
    auto fail = [&](const QString &what) {
        *error = QStringLiteral("%1 at byte %2").arg(what).arg(cursor.offset());
        return std::nullopt;
    };
    const std::optional<QByteArray> magic = cursor.take(4);
    if (!magic || *magic != QByteArray::fromRawData(kMagic, 4))
        return fail(QStringLiteral("not a packed skin"));
    const std::optional<quint32> count = cursor.takeUInt32();
    if (!count)
        return fail(QStringLiteral("no entry count"));
    // A count of zero is refused too, so a readable archive holds at least one entry.
    if (*count == 0 || *count > ArchiveLimits::maxEntries)
        return fail(QStringLiteral("entry count %1 out of range").arg(*count));

    Archive archive;
    archive.m_entries.reserve(*count);
    QSet<QString> names;
    qint64 total = 0;
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint32> nameLength = cursor.takeUInt32();
        if (!nameLength)
            return fail(QStringLiteral("entry %1 truncated").arg(i));
        if (*nameLength == 0 || *nameLength > ArchiveLimits::maxNameLength)
            return fail(QStringLiteral("entry %1 name length %2 out of range").arg(i).arg(*nameLength));
        const std::optional<QByteArray> rawName = cursor.take(*nameLength);
        if (!rawName)
            return fail(QStringLiteral("entry %1 truncated").arg(i));
        // A name holding a NUL, slash or backslash is refused, so no entry name carries a path
        // part.
        if (rawName->contains('\0') || rawName->contains('/') || rawName->contains('\\'))
            return fail(QStringLiteral("entry %1 has an unusable name").arg(i));
        const QString name = QString::fromLatin1(*rawName);
        // Names are compared upper-cased, in line with find()'s case-insensitive lookup: "a.png"
        // after "A.PNG" fails.
        if (names.contains(name.toUpper()))
            return fail(QStringLiteral("entry %1 repeats the name %2").arg(i).arg(name));
        names.insert(name.toUpper());
        const std::optional<quint32> size = cursor.takeUInt32();
        if (!size)
            return fail(QStringLiteral("entry %1 truncated").arg(i));
        // The declared size is checked against three limits before inflation allocates its buffer.
        // These are the per-entry cap, the bytes still left times maxExpansion, and the running
        // total across all entries.
        if (*size > ArchiveLimits::maxEntrySize || *size > cursor.remaining() * ArchiveLimits::maxExpansion
            || total + *size > ArchiveLimits::maxTotalSize)
            return fail(QStringLiteral("entry %1 size %2 out of range").arg(i).arg(*size));
        total += *size;
        QByteArray data;
        const std::optional<qsizetype> consumed = inflateExactly(cursor.here(), cursor.remaining(), data, *size);
        if (!consumed)
            return fail(QStringLiteral("entry %1 (%2) is damaged").arg(i).arg(name));
        cursor.skip(*consumed);
        archive.m_entries.push_back({name, std::move(data)});
    }
    // Bytes after the last stream fail the read, so the entries must account for the whole input.
    if (cursor.remaining() != 0)
        return fail(QStringLiteral("unexpected bytes after the last entry"));
    return archive;
}

std::optional<Archive> Archive::readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // Reading one byte past the limit tells an oversized file apart from one exactly at the limit,
    // without reading the whole file.
    const QByteArray bytes = file.read(ArchiveLimits::maxFileSize + 1);
    if (bytes.size() > ArchiveLimits::maxFileSize) {
        *error = QStringLiteral("file larger than %1 bytes").arg(ArchiveLimits::maxFileSize);
        return std::nullopt;
    }
    return read(bytes, error);
}

QByteArray Archive::write(const std::vector<ArchiveEntry> &entries)
{
    QByteArray out(kMagic, 4);
    auto putUInt32 = [&out](quint32 value) {
        uchar bytes[4];
        qToLittleEndian(value, bytes);
        out.append(reinterpret_cast<const char *>(bytes), 4);
    };
    putUInt32(quint32(entries.size()));
    for (const ArchiveEntry &entry : entries) {
        const QByteArray name = entry.name.toLatin1();
        putUInt32(quint32(name.size()));
        out.append(name);
        putUInt32(quint32(entry.data.size()));
        // compressBound gives the worst-case packed size, and compress2 shrinks packedSize to what
        // it actually used; level 9 is zlib's strongest.
        uLongf packedSize = compressBound(uLong(entry.data.size()));
        QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(entry.data.constData()), uLong(entry.data.size()), 9);
        out.append(packed.constData(), qsizetype(packedSize));
    }
    return out;
}

// Returns the first entry whose name matches regardless of case.
const ArchiveEntry *Archive::find(const QString &name) const
{
    for (const ArchiveEntry &entry : m_entries)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

} // namespace skin
