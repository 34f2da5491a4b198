// Packed skin archives: the reader on good, truncated, oversized and corrupt input, the writer's
// shape, and the internal skins the program carries.

#include "skin/archive.h"
#include "skin/skin.h"

#include <QtEndian>
#include <QtTest>
#include <zlib.h>

using skin::Archive;
using skin::ArchiveEntry;
using skin::ArchiveLimits;

namespace {

// Every count, name length and declared size in the archive format is written as four
// little-endian bytes.
QByteArray uint32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The buffer is sized by compressBound, and then truncated to the size compress2 reports; level 9
// is the strongest compression.
QByteArray deflated(const QByteArray &data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
              uLong(data.size()), 9);
    out.truncate(qsizetype(size));
    return out;
}

/// One entry as stored: name length, name, declared size, stream.
QByteArray entry(const QByteArray &name, quint32 declared, const QByteArray &stream)
{
    // The entry layout is: name length, name bytes, declared uncompressed size, then the zlib
    // stream with no length of its own.
    return uint32(quint32(name.size())) + name + uint32(declared) + stream;
}

QByteArray archive(quint32 count, const QByteArray &entries)
{
    // An archive is the four magic bytes "ASzf", the entry count, and then the entries back to
    // back.
    return QByteArray("ASzf") + uint32(count) + entries;
}

const QByteArray kOptions = "[SKIN]\nVersion = 15.0\n";

// Both entries in this archive are valid; "abc" is three bytes, which matches the declared size of
// 3.
QByteArray goodArchive()
{
    return archive(2, entry("OPTIONS.DAT", quint32(kOptions.size()), deflated(kOptions))
                          + entry("wood.png", 3, deflated("abc")));
}

} // namespace

class TestSkinArchive : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void everyTruncationIsAnError();
    void roundTripAndStreamHeader();
    void internalSkinsLoad_data();
    void internalSkinsLoad();
};

void TestSkinArchive::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The error column holds text that the reported problem must contain.
    QTest::addColumn<QString>("error");  // empty: reads

    const QByteArray options = deflated(kOptions);
    const quint32 size = quint32(kOptions.size());
    QByteArray corrupt = options;
    // Flipping bits in a middle byte damages the compressed data itself.
    corrupt[corrupt.size() / 2] = char(corrupt[corrupt.size() / 2] ^ 0x55);
    QByteArray badChecksum = options;
    // In a zlib stream the last four bytes are its Adler-32 checksum, so flipping a bit in the
    // final byte leaves the data intact and breaks only the checksum.
    badChecksum[badChecksum.size() - 1] = char(badChecksum[badChecksum.size() - 1] ^ 0x01);

    QTest::newRow("good") << goodArchive() << "";
    QTest::newRow("empty entry") << archive(1, entry("EMPTY", 0, deflated({}))) << "";
    QTest::newRow("empty file") << QByteArray() << "not a packed skin";
    QTest::newRow("wrong magic") << QByteArray("ASzF") + goodArchive().mid(4) << "not a packed skin";
    // This is the magic plus a single byte, which is too short to hold a four-byte count.
    QTest::newRow("no count") << QByteArray("ASzf\x01") << "no entry count";
    QTest::newRow("no entries") << archive(0, {}) << "entry count 0";
    // The count is checked against the cap before any entry is read, so the error is "out of
    // range" rather than "truncated".
    QTest::newRow("count beyond cap") << archive(ArchiveLimits::maxEntries + 1, entry("A", size, options))
                                      << "out of range";
    // The count is 2 but only one entry is present, and the message names the missing entry by its
    // zero-based index.
    QTest::newRow("count beyond entries") << archive(2, entry("A", size, options)) << "entry 1 truncated";
    QTest::newRow("huge count") << archive(0xFFFFFFFF, {}) << "out of range";
    QTest::newRow("name length zero") << archive(1, entry("", size, options)) << "name length 0";
    QTest::newRow("name length huge") << archive(1, uint32(0xFFFFFFF0) + "x") << "out of range";
    // The name claims 200 bytes, but only 11 follow.
    QTest::newRow("name past the end") << archive(1, uint32(200) + "OPTIONS.DAT") << "truncated";
    QTest::newRow("name with a folder") << archive(1, entry("../x", size, options)) << "unusable name";
    // "A" and "a" count as the same name, which matches the case-insensitive find used later.
    QTest::newRow("repeated name") << archive(2, entry("A", size, options) + entry("a", size, options)) << "repeats";
    QTest::newRow("size beyond cap") << archive(1, entry("A", ArchiveLimits::maxEntrySize + 1, options)) << "out of range";
    // A declared 1 MiB is more than this small stream can plausibly expand to, so the reader
    // rejects it as out of range before trying to inflate it.
    QTest::newRow("size beyond what the stream can hold") << archive(1, entry("A", 1024 * 1024, options)) << "out of range";
    QTest::newRow("size smaller than the stream") << archive(1, entry("A", size - 1, options)) << "damaged";
    // Declared sizes that are off by one in either direction must both be reported as damage.
    QTest::newRow("size larger than the stream") << archive(1, entry("A", size + 1, options)) << "damaged";
    QTest::newRow("corrupt stream") << archive(1, entry("A", size, corrupt)) << "damaged";
    QTest::newRow("bad checksum") << archive(1, entry("A", size, badChecksum)) << "damaged";
    QTest::newRow("not a stream") << archive(1, entry("A", size, QByteArray(40, 'x'))) << "damaged";
    // The archive is complete, so any bytes after the last entry are an error of their own.
    QTest::newRow("bytes after the last entry") << goodArchive() + "junk" << "after the last entry";
}

void TestSkinArchive::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString problem;
    const std::optional<Archive> read = Archive::read(bytes, &problem);
    if (error.isEmpty()) {
        QVERIFY2(read, qPrintable(problem));
        return;
    }
    QVERIFY(!read);
    QVERIFY2(problem.contains(error), qPrintable(problem));
}

// Every proper prefix, from zero bytes up to one byte short, must fail with a non-empty problem;
// the full length is left out because it reads.
void TestSkinArchive::everyTruncationIsAnError()
{
    const QByteArray good = goodArchive();
    for (qsizetype length = 0; length < good.size(); ++length) {
        QString problem;
        QVERIFY2(!Archive::read(good.left(length), &problem), qPrintable(QString::number(length)));
        QVERIFY(!problem.isEmpty());
    }
}

void TestSkinArchive::roundTripAndStreamHeader()
{
    const std::vector<ArchiveEntry> entries{{QStringLiteral("OPTIONS.DAT"), kOptions},
                                            {QStringLiteral("empty.png"), {}},
                                            {QStringLiteral("wood.png"), QByteArray(5000, '\x7F')}};
    // The writer's layout is checked by offset: magic at 0–3, count 3 at 4–7, name length 11 at
    // 8–11, the name at 12–22 (12 + 11 = 23), the declared size at 23–26, and the stream from 27.
    const QByteArray packed = Archive::write(entries);
    QCOMPARE(packed.left(4), QByteArray("ASzf"));
    QCOMPARE(qFromLittleEndian<quint32>(packed.constData() + 4), 3u);
    QCOMPARE(qFromLittleEndian<quint32>(packed.constData() + 8), 11u);
    QCOMPARE(packed.mid(12, 11), QByteArray("OPTIONS.DAT"));
    QCOMPARE(qFromLittleEndian<quint32>(packed.constData() + 23), quint32(kOptions.size()));
    // 0x78 0xDA is the zlib header written for the strongest compression level.
    QCOMPARE(packed.mid(27, 2), QByteArray("\x78\xDA"));

    QString problem;
    const std::optional<Archive> read = Archive::read(packed, &problem);
    QVERIFY2(read, qPrintable(problem));
    // Reading back must keep the entry order and the empty entry, with each name and payload
    // intact.
    QCOMPARE(read->entries().size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(read->entries()[i].name, entries[i].name);
        QCOMPARE(read->entries()[i].data, entries[i].data);
    }
    // find matches names without regard to case, so "Wood.PNG" finds "wood.png".
    QVERIFY(read->find(QStringLiteral("Wood.PNG")));
}

void TestSkinArchive::internalSkinsLoad_data()
{
    QTest::addColumn<QString>("file");
    // These are the eleven skins packed into the program's resources; the start-up test expects
    // the manager to list the same count.
    for (const char *file : {"Notes Sport.asz", "Anime Pink.asz", "Fluent White.asz", "WEB2.asz", "Windows 10.asz",
                             "Notes Wood.asz", "Notes Plastic.asz", "Opus.asz", "Blue Shadows.asz", "Steam.asz",
                             "Acryl.asz"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestSkinArchive::internalSkinsLoad()
{
    QFETCH(QString, file);
    QString problem;
    // The ":/skins/" prefix reads from Qt's compiled-in resources rather than from disk.
    const std::optional<Archive> read = Archive::readFile(QStringLiteral(":/skins/") + file, &problem);
    QVERIFY2(read, qPrintable(problem));
    QCOMPARE(read->entries().front().name, QStringLiteral("OPTIONS.DAT"));
    const std::shared_ptr<const skin::Skin> skin = skin::Skin::fromArchive(*read, &problem);
    QVERIFY2(skin, qPrintable(problem));
    // Every internal skin must parse and declare version 15.0.
    QCOMPARE(skin->version(), 15.0);
}

// No widget is created here, so a GUI-less QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSkinArchive)
#include "tst_skinarchive.moc"
