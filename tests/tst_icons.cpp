// The icon module and its two lists: the stored pictures, how items are handed out (size, alpha,
// transparency, cache), the glyphs and their colours, and definitions the lists refuse.

#include "app/kinds.h"
#include "app/tonecolours.h"
#include "forms/builder.h"
#include "forms/glyphlist.h"
#include "forms/reader.h"
#include "forms/waitingreferences.h"
#include "skin/tones.h"
#include "support/testsupport.h"

#include <QtTest>

using forms::GlyphList;
using forms::ImageList;
using forms::PictureFormat;

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray resourceData(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a little-endian 16-bit value: bytes 0x18 0x00 give 24.
quint16 word(const QByteArray &data, int offset)
{
    return quint16(quint8(data[offset]) | quint8(data[offset + 1]) << 8);
}

// Two little-endian words, the low one first: bytes 18 00 00 00 give 24.
qint32 dword(const QByteArray &data, int offset)
{
    return qint32(word(data, offset) | quint32(word(data, offset + 2)) << 16);
}

/// Width, height and bits per pixel as the stored data's own header gives them.
struct StoredHeader {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    // Starts at 1, so PNG and bitmap data count as one picture; only the icon format reads a real
    // count.
    int images = 1;
};

// Reads the raw header of the stored data, so a check against it does not depend on how the list
// decodes the picture.
StoredHeader storedHeader(const QByteArray &data, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png: {
        // IHDR: width and height big-endian at 16 and 20, bit depth at 24, colour type at 25 (6: RGBA)
        const auto be = [&](int at) { return int(quint8(data[at])) << 24 | int(quint8(data[at + 1])) << 16 | int(quint8(data[at + 2])) << 8 | int(quint8(data[at + 3])); };
        // Bits per pixel are reported only for colour type 6: a depth of 8 gives 4 * 8 = 32. Any
        // other type gives 0, which fails the expected 32.
        return {be(16), be(20), data[25] == 6 ? 4 * data[24] : 0, 1};
    }
    case PictureFormat::Bitmap:
        // Width at 18, height at 22 and bit count at 28, read from the bitmap's info header.
        return {dword(data, 18), dword(data, 22), word(data, 28), 1};
    case PictureFormat::Icon:
        // directory: count at 4; first entry: width, height at 6 and 7, bits per pixel at 12
        return {quint8(data[6]), quint8(data[7]), word(data, 12), word(data, 4)};
    }
    // An unlisted format gives zero sizes and one picture.
    return {};
}

/// An image list of one bitmap item, read from a file the test writes.
struct BitmapFixture {
    // Declared first, so the folder exists before the constructor writes into it and is removed
    // only after the list is gone.
    QTemporaryDir folder;
    ImageList list;

    // The slot size equals the bitmap's size, so the list hands the picture out unscaled. The item
    // names the file by its path, so the file can be rewritten before the first request, as
    // decodesOnFirstRequest does.
    explicit BitmapFixture(const QImage &bitmap)
    {
        const QString path = folder.filePath(QStringLiteral("fixture.bmp"));
        bitmap.save(path, "BMP");
        list.setSlotWidth(bitmap.width());
        list.setSlotHeight(bitmap.height());
        list.setItems({QVariantMap{{QStringLiteral("Name"), QStringLiteral("fixture")},
                                   {QStringLiteral("Format"), QStringLiteral("Bitmap")},
                                   {QStringLiteral("Image"), path}}});
    }
};

} // namespace

class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void moduleOwnsBothListsInOrder();
    void itemNames_data();
    void itemNames();
    void storedFormats_data();
    void storedFormats();
    void keepsStoredAlpha_data();
    void keepsStoredAlpha();
    void bitmapKeyColourIsTransparentEverywhere_data();
    void bitmapKeyColourIsTransparentEverywhere();
    void decodesOnFirstRequest();
    void indexOutOfRangeGivesEmptyImage_data();
    void indexOutOfRangeGivesEmptyImage();
    void cacheIsRebuiltOnlyForAnotherSize();
    void drawBlendsAtThePaintersDensity();
    void unreadableDataGivesEmptyImage_data();
    void unreadableDataGivesEmptyImage();
    void glyphs_data();
    void glyphs();
    void glyphListSettings();
    void toneColourNames_data();
    void toneColourNames();
    void badItemsAreLoadErrors_data();
    void badItemsAreLoadErrors();

private:
    // Started once in initTestCase and shared by every test function, so an image size asked for
    // in one function stays in the shared list's cache for the next.
    std::unique_ptr<testing::StartedProgram> m_started;
    QObject *m_module = nullptr;
    // Both lists are owned by the module, inside m_started; they are looked up once and stay valid
    // as long as m_started lives.
    ImageList *m_icons = nullptr;
    GlyphList *m_glyphs = nullptr;
};

// Adds the font only when no family of that name is registered, so a second registration is
// avoided when the skin engine has already done it.
void TestIcons::initTestCase()
{
    // The skin engine registers the icon font for the program; the glyph tests need it either way.
    if (!QFontDatabase::families().contains(QStringLiteral("FontAwesome")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fontawesome-webfont.ttf"));
    m_started = std::make_unique<testing::StartedProgram>();
    QCOMPARE(m_started->startResult, 0);
    m_module = m_started->application().findTopLevel(QStringLiteral("FDMParametro"));
    QVERIFY(m_module);
    m_icons = m_module->findChild<ImageList *>(QStringLiteral("ILGlyph"));
    m_glyphs = m_module->findChild<GlyphList *>(QStringLiteral("CharList16"));
    QVERIFY(m_icons && m_glyphs);
}

void TestIcons::moduleOwnsBothListsInOrder()
{
    // The module must be the last top-level object, so objects read before it, such as the
    // windows, find their icon links still waiting.
    const std::vector<QObject *> objects = m_started->application().topLevelObjects();
    QCOMPARE(objects.back(), m_module);
    QVERIFY(!m_module->isWidgetType());
    // Exactly two children, the image list first and the glyph list second.
    QCOMPARE(m_module->children(), (QObjectList{m_icons, m_glyphs}));
    QVERIFY(!qobject_cast<GlyphList *>(m_icons));
    QCOMPARE(m_icons->slotSize(), QSize(24, 24));
    // 78 items, indices 0 to 77; the range tests below use 78 as the first index past the end.
    QCOMPARE(m_icons->count(), 78);
}

// Names as stored, keeping case, spaces and spelling; rows 0 and 77 are the two ends of the list.
void TestIcons::itemNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "baseline_visibility_black_18dp";
    QTest::newRow("outline") << 11 << "outline_done_black_24dp";
    QTest::newRow("upper case") << 17 << "PNEU333";
    QTest::newRow("misspelt as stored") << 47 << "renogociar";
    QTest::newRow("mixed case") << 50 << "emailNaoEnviado";
    QTest::newRow("spaces") << 72 << "Seta Dupla Direita";
    QTest::newRow("lower case with space") << 76 << "aumentar zoom";
    QTest::newRow("last") << 77 << "reduzir zoom";
}

void TestIcons::itemNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(m_icons->itemName(index), name);
}

// The rows cover every index from 0 to 77 exactly once. The PNG pictures are stored at 18 and one
// bitmap at 48, so those are scaled to the 24 slot; the rest are stored at slot size.
void TestIcons::storedFormats_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<int>("storedSize");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("PNG images") << 0 << 1 << PictureFormat::Png << 18 << 32;
    QTest::newRow("bitmaps") << 2 << 63 << PictureFormat::Bitmap << 24 << 24;
    QTest::newRow("sort, a large bitmap") << 64 << 64 << PictureFormat::Bitmap << 48 << 24;
    QTest::newRow("icons") << 65 << 67 << PictureFormat::Icon << 24 << 32;
    QTest::newRow("more bitmaps") << 68 << 77 << PictureFormat::Bitmap << 24 << 24;
}

void TestIcons::storedFormats()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(PictureFormat, format);
    QFETCH(int, storedSize);
    QFETCH(int, bitsPerPixel);
    for (int index = first; index <= last; ++index) {
        const QString where = QStringLiteral("item %1").arg(index);
        const forms::StoredPicture *stored = m_icons->picture(index);
        // The picture's format must match the row before the header is parsed as that format.
        QVERIFY2(stored && stored->format == format, qPrintable(where));
        const StoredHeader header = storedHeader(resourceData(stored->resource), format);
        QVERIFY2(header.width == storedSize && header.height == storedSize, qPrintable(where));
        // Each icon file must hold exactly one picture.
        QVERIFY2(header.bitsPerPixel == bitsPerPixel && header.images == 1, qPrintable(where));
        const QImage handedOut = m_icons->image(index);
        // Every item, bitmaps included, is handed out at slot size and with an alpha channel.
        QVERIFY2(handedOut.size() == QSize(24, 24) && handedOut.hasAlphaChannel(), qPrintable(where));
        // every picture shows something, and nothing is drawn over the corner its transparency comes from
        QVERIFY2(handedOut != QImage(handedOut.size(), handedOut.format()), qPrintable(where));
        QVERIFY2(qAlpha(handedOut.pixel(0, 23)) == 0, qPrintable(where));
    }
}

// Asks for each picture at its stored size, so nothing is scaled and the result can be compared
// pixel for pixel with the file as QImage decodes it.
void TestIcons::keepsStoredAlpha_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("storedSize");
    QTest::newRow("PNG image") << 0 << QSize(18, 18);
    QTest::newRow("icon") << 66 << QSize(24, 24);
}

void TestIcons::keepsStoredAlpha()
{
    QFETCH(int, index);
    QFETCH(QSize, storedSize);
    const QImage stored = QImage::fromData(resourceData(m_icons->picture(index)->resource));
    const QImage handedOut = m_icons->image(index, storedSize);
    QCOMPARE(handedOut, stored.convertToFormat(handedOut.format()));
    bool partlyTransparent = false;
    for (int y = 0; y < handedOut.height(); ++y)
        for (int x = 0; x < handedOut.width(); ++x)
            partlyTransparent = partlyTransparent || (qAlpha(handedOut.pixel(x, y)) % 255 != 0);
    QVERIFY(partlyTransparent);
}

// The two rows swap the key and the other light colour, so transparency cannot depend on one fixed
// colour.
void TestIcons::bitmapKeyColourIsTransparentEverywhere_data()
{
    QTest::addColumn<QColor>("key");
    QTest::addColumn<QColor>("other");
    QTest::newRow("white key") << QColor(Qt::white) << QColor(Qt::magenta);
    QTest::newRow("magenta key, white kept") << QColor(Qt::magenta) << QColor(Qt::white);
}

void TestIcons::bitmapKeyColourIsTransparentEverywhere()
{
    QFETCH(QColor, key);
    QFETCH(QColor, other);
    // A dark frame enclosing key-coloured pixels, key-coloured pixels outside it and in the far corner,
    // and pixels of another light colour.
    QImage bitmap(12, 12, QImage::Format_RGB32);
    bitmap.fill(key);
    for (int i = 2; i <= 9; ++i)
        for (const QPoint p : {QPoint(i, 2), QPoint(i, 9), QPoint(2, i), QPoint(9, i)})
            bitmap.setPixel(p, qRgb(0x20, 0x30, 0x40));
    // The key pixels inside the frame are enclosed by dark pixels, so they turn transparent only
    // if every key pixel does, not just those reachable from the edge.
    bitmap.setPixel(5, 5, other.rgb());
    bitmap.setPixel(11, 0, other.rgb());
    bitmap.setPixel(0, 0, other.rgb());
    BitmapFixture fixture(bitmap);
    // Converted to plain ARGB so that pixel() returns unpremultiplied values to compare.
    const QImage handedOut = fixture.list.image(0).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(handedOut.size(), bitmap.size());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb source = bitmap.pixel(x, y);
            const QRgb result = handedOut.pixel(x, y);
            const QByteArray where = QByteArray::number(x) + ',' + QByteArray::number(y);
            // Each key pixel must be fully transparent; each other pixel must keep its RGB and
            // become fully opaque, which is what OR-ing 0xFF000000 expresses.
            if (source == key.rgb())
                QVERIFY2(qAlpha(result) == 0, where);
            else
                QVERIFY2(result == (source | 0xFF000000u), where);
        }
    }
}

// The file is rewritten after the items are set and before any image is asked for; the blue result
// shows that the data is read on the first request, not when the items are set.
void TestIcons::decodesOnFirstRequest()
{
    QImage before(4, 4, QImage::Format_RGB32);
    before.fill(Qt::white);
    BitmapFixture fixture(before);
    QImage after(4, 4, QImage::Format_RGB32);
    after.fill(Qt::blue);
    // The bottom-left pixel stays white, so in the new file only that corner colour turns
    // transparent and the blue pixel at 2,2 comes out opaque as 0xFF0000FF.
    after.setPixel(0, 3, qRgb(255, 255, 255));
    QVERIFY(after.save(fixture.folder.filePath(QStringLiteral("fixture.bmp")), "BMP"));
    QCOMPARE(fixture.list.image(0).pixel(2, 2), QColor(Qt::blue).rgba());
}

// One below the first index, one past the last, and the two extremes of int, where an overflowing
// range check would show.
void TestIcons::indexOutOfRangeGivesEmptyImage_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("78") << 78;
    QTest::newRow("lowest") << std::numeric_limits<int>::min();
    QTest::newRow("highest") << std::numeric_limits<int>::max();
}

void TestIcons::indexOutOfRangeGivesEmptyImage()
{
    QFETCH(int, index);
    QVERIFY(m_icons->image(index).isNull());
    QVERIFY(m_icons->image(index, QSize(48, 48)).isNull());
    QVERIFY(m_glyphs->image(index).isNull());
    QVERIFY(m_icons->itemName(index).isEmpty());
    // Drawing an invalid index must leave the canvas as it was: its centre stays red.
    QImage canvas(24, 24, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::red);
    QPainter painter(&canvas);
    m_icons->draw(painter, {0, 0}, index);
    painter.end();
    QCOMPARE(canvas.pixel(12, 12), QColor(Qt::red).rgba());
}

// cacheKey is equal only for the same image data, so equal keys show that a cached image was
// handed out again.
void TestIcons::cacheIsRebuiltOnlyForAnotherSize()
{
    const qint64 first = m_icons->image(5).cacheKey();
    QCOMPARE(m_icons->image(5).cacheKey(), first);
    // An explicit 24x24 equals the slot size and is served from the same cache entry as the
    // default request.
    QCOMPARE(m_icons->image(5, QSize(24, 24)).cacheKey(), first);
    m_icons->image(6, QSize(32, 32));  // another item's size leaves this one's image alone
    QCOMPARE(m_icons->image(5).cacheKey(), first);

    // A new size for the same item builds a new image, and asking for that size again returns it
    // from the cache.
    const QImage larger = m_icons->image(5, QSize(32, 32));
    QCOMPARE(larger.size(), QSize(32, 32));
    QVERIFY(larger.cacheKey() != first);
    QCOMPARE(m_icons->image(5, QSize(32, 32)).cacheKey(), larger.cacheKey());
    // Going back to the slot size gives a 24x24 image again, not the 32x32 one.
    const QImage again = m_icons->image(5);
    QCOMPARE(again.size(), QSize(24, 24));
    QVERIFY(again.cacheKey() != larger.cacheKey());
}

// For ratio 2 the canvas is 48x48 pixels but 24x24 logical; draw must use a picture built at 48x48
// device pixels rather than scale the 24x24 one.
void TestIcons::drawBlendsAtThePaintersDensity()
{
    for (const qreal ratio : {1.0, 2.0}) {
        const QSize pixels = QSize(24, 24) * ratio;
        QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(QColor(0x10, 0x80, 0x10));
        QPainter painter(&canvas);
        m_icons->draw(painter, {0, 0}, 13);
        painter.end();
        QImage expected(pixels, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(0x10, 0x80, 0x10));
        QPainter blend(&expected);
        // The expected image still has ratio 1 while painting, so the 48x48 picture is blended
        // pixel for pixel; the ratio is set afterwards to match the canvas.
        blend.drawImage(0, 0, m_icons->image(13, pixels));
        blend.end();
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(canvas, expected);
    }
}

void TestIcons::unreadableDataGivesEmptyImage_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");
    // Real bitmap data that decodes as a bitmap, used here under a wrong format, cut short, and
    // replaced by nothing.
    const QByteArray bitmap = resourceData(QStringLiteral(":/icons/ilglyph/02.bmp"));
    QTest::newRow("a bitmap stored as PNG") << "Png" << bitmap;
    QTest::newRow("a cut-off bitmap") << "Bitmap" << bitmap.left(40);
    QTest::newRow("no data") << "Icon" << QByteArray();
}

void TestIcons::unreadableDataGivesEmptyImage()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("item")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    ImageList list;
    list.setItems({QVariantMap{{QStringLiteral("Name"), QStringLiteral("x")},
                               {QStringLiteral("Format"), format},
                               {QStringLiteral("Image"), file.fileName()}}});
    // The first request must log one warning naming the item and hand out a null image.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture \"x\"")));
    QVERIFY(list.image(0).isNull());
    // From here on any warning fails, so the second request must hand out the null result without
    // trying the data again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(list.image(0).isNull());  // not read again for the same size
}

// Items without a colour are black; the tone colours are those toneColourNames expects without a
// skin.
void TestIcons::glyphs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("pencil, no colour") << 0 << "\uF040" << "pencil" << QColor(Qt::black);
    QTest::newRow("brush, red tone") << 1 << "\uF1FC" << "f1fc" << QColor(0xB40000);
    QTest::newRow("brush, green tone") << 2 << "\uF1FC" << "f1fc" << QColor(0x1A8528);
    QTest::newRow("brush, yellow tone") << 3 << "\uF1FC" << "f1fc" << QColor(0xB57900);
    QTest::newRow("remove, red tone") << 4 << "\uF00D" << "remove" << QColor(0xB40000);
    QTest::newRow("remove, no colour") << 14 << "\uF00D" << "remove" << QColor(Qt::black);
    QTest::newRow("private name") << 18 << "\uF29C" << "_627" << QColor(Qt::black);
    QTest::newRow("exclamation, active yellow") << 22 << "\uF06A" << "exclamation_sign" << QColor(0xC69800);
    QTest::newRow("refresh, last") << 23 << "\uF021" << "refresh" << QColor(Qt::black);
}

void TestIcons::glyphs()
{
    QFETCH(int, index);
    QFETCH(QString, character);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QCOMPARE(m_glyphs->character(index), character);
    QCOMPARE(m_glyphs->itemName(index), name);
    QCOMPARE(m_glyphs->itemColour(index), colour);
    // Converted to plain ARGB so that pixel() can be matched exactly against the item colour.
    const QImage image = m_glyphs->image(index).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(18, 18));
    int inColour = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inColour += image.pixel(x, y) == colour.rgba();
    QVERIFY2(inColour >= 10, qPrintable(QString::number(inColour)));
}

void TestIcons::glyphListSettings()
{
    QCOMPARE(m_glyphs->slotSize(), QSize(18, 18));
    QCOMPARE(m_glyphs->count(), 24);
    QCOMPARE(m_glyphs->fontName(), QStringLiteral("FontAwesome"));
    QCOMPARE(m_glyphs->embeddedFonts(), QStringList{QStringLiteral("FontAwesome")});
}

// Names must match exactly, case included; an unknown name gives an invalid QColor.
void TestIcons::toneColourNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("withoutSkin");
    QTest::newRow("red text") << "ToneRedText" << QColor(0xB40000);
    QTest::newRow("green text") << "ToneGreenText" << QColor(0x1A8528);
    QTest::newRow("yellow text") << "ToneYellowText" << QColor(0xB57900);
    QTest::newRow("yellow active text") << "ToneYellowTextActive" << QColor(0xC69800);
    QTest::newRow("unknown") << "ToneRed" << QColor();
    QTest::newRow("case matters") << "toneredtext" << QColor();
}

void TestIcons::toneColourNames()
{
    QFETCH(QString, name);
    QFETCH(QColor, withoutSkin);
    // The expected values are those without a skin, so the comparison is skipped when a skin is
    // active.
    if (skin::hasActiveSkin())
        QSKIP("a skin is active in this process");
    QCOMPARE(app::namedToneColour(name), withoutSkin);
}

void TestIcons::badItemsAreLoadErrors_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("message");
    const QString picture = QStringLiteral("ImageList\n  Items = < item Name = \"a\" Format = %1 Image = %2 end >");
    const QString image = QStringLiteral("\":/icons/ilglyph/02.bmp\"");
    QTest::newRow("unknown format") << picture.arg(QStringLiteral("Gif"), image)
                                    << "m.form:3:11: M.L: Items: item 0: Format: expected Png, Bitmap or Icon, found Gif";
    QTest::newRow("no such data") << picture.arg(QStringLiteral("Bitmap"), QStringLiteral("\":/icons/none.bmp\""))
                                  << "item 0: Image: no embedded data at :/icons/none.bmp";
    QTest::newRow("no image") << "ImageList\n  Items = < item Name = \"a\" Format = Png end >"
                              << "item 0: Image: missing";
    QTest::newRow("unknown item setting") << "ImageList\n  Items = < item Name = \"a\" Format = Png Image = " + image +
                                                 " Mask = 1 end >"
                                          << "item 0: Mask: an item has no such setting";
    // Items are counted from 0, so a mistake in the second item is reported as item 1.
    QTest::newRow("second item") << "ImageList\n  Items = < item Name = \"a\" Format = Png Image = " + image +
                                        " end item Name = 7 Format = Png Image = " + image + " end >"
                                 << "item 1: Name: expected a text";
    QTest::newRow("unknown colour name") << "GlyphList\n  Items = < item Char = \"x\" Name = \"x\" Color = ToneBlue end >"
                                         << "item 0: Color: expected #RRGGBB or a colour name";
    QTest::newRow("two characters") << "GlyphList\n  Items = < item Char = \"xy\" Name = \"x\" end >"
                                    << "item 0: Char: expected one character";
    // EmbeddedFonts items take no Data setting; the error names the list and the item.
    QTest::newRow("font data") << "GlyphList\n  EmbeddedFonts = < item Name = \"F\" Data = \"f.ttf\" end >"
                               << "EmbeddedFonts: item 0: Data: an item has no such setting";
}

void TestIcons::badItemsAreLoadErrors()
{
    QFETCH(QString, component);
    QFETCH(QString, message);
    forms::DefinitionReader reader;
    // The component becomes L inside data module M, which is why the full message in the first row
    // begins with M.L.
    const auto node = reader.readText(QStringLiteral("object M: DataModule\n  object L: ") + component + QStringLiteral("\n  end\nend"),
                                      QStringLiteral("m.form"));
    QVERIFY(node);
    forms::WaitingReferences waiting;
    forms::Builder builder(app::standardKinds(), waiting);
    QObject root;
    // The build must fail with exactly one error; the expected message only has to appear
    // somewhere in its text.
    QVERIFY(!builder.build(*node, &root));
    QCOMPARE(builder.errors().size(), size_t(1));
    const QString error = builder.errors().front().toString();
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
