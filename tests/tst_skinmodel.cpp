// The skin settings file and the section lookup: what the file may say, how a section takes what
// it does not say from its fallback, and how states fill in.

#include "skin/skin.h"
#include "skin/skinoptions.h"

#include <QtTest>

using skin::SectionStyle;
using skin::SkinOptions;
using skin::State;

namespace {

// Loads a skin from the text alone: the callable passed second answers std::nullopt for every name
// it gets. On failure it logs the loader's error and returns the null pointer, so a failing
// QVERIFY in the caller already has its reason printed.
std::shared_ptr<const skin::Skin> skinFrom(const QByteArray &text)
{
    QString error;
    auto skin = skin::Skin::load(text, [](const QString &) { return std::nullopt; }, &error);
    if (!skin)
        qWarning() << error;
    return skin;
}

} // namespace

class TestSkinModel : public QObject {
    Q_OBJECT
private slots:
    void refusesBadFiles_data();
    void refusesBadFiles();
    void sectionTakesWhatItDoesNotSayFromItsFallback();
    void statesFollowTheNormalState();
    void unknownSectionGivesTheBuiltInStyle();
};

void TestSkinModel::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    const QByteArray head = "[SKIN]\nVersion = 15.0\n";
    QTest::newRow("no version") << QByteArray("[SKIN]\nName = X\n") << "no [SKIN] Version";
    QTest::newRow("bad version") << QByteArray("[SKIN]\nVersion = fifteen\n") << "line 2: bad version";
    QTest::newRow("version not a number") << QByteArray("[SKIN]\nVersion = nan\n") << "line 2: bad version";
    QTest::newRow("version negative not a number") << QByteArray("[SKIN]\nVersion = -nan\n") << "line 2: bad version";
    QTest::newRow("version infinite") << QByteArray("[SKIN]\nVersion = -inf\n") << "line 2: bad version";
    QTest::newRow("setting before a section") << QByteArray("Color = #FFFFFF\n") << "line 1: a setting before";
    QTest::newRow("malformed line") << head + "[EDIT]\nColor #FFFFFF\n" << "line 4: expected";
    QTest::newRow("unknown setting") << head + "[EDIT]\nColour = #FFFFFF\n" << "line 4: unknown setting Colour";
    QTest::newRow("unknown state") << head + "[EDIT]\nColor.Focused = #FFFFFF\n" << "unknown state Focused";
    QTest::newRow("short colour") << head + "[EDIT]\nText = #FFF\n" << "expected #RRGGBB";
    QTest::newRow("three colours") << head + "[EDIT]\nColor = #FFFFFF, #000000, #FFFFFF\n" << "line 4";
    QTest::newRow("radius out of range") << head + "[EDIT]\nRadius = 99\n" << "Radius out of range";
    QTest::newRow("texture leaving the folder") << head + "[PANEL]\nTexture = ../x.png\n" << "not a plain file name";
    QTest::newRow("section twice") << head + "[EDIT]\n[EDIT]\n" << "given twice";
    QTest::newRow("tone without text colour") << head + "[TONES]\nRed = #FF0000\n" << "tone Red";
    // The bytes 0xFF and 0xFE never occur in UTF-8, so a file that begins with a valid header must
    // still be refused as not text.
    QTest::newRow("not text") << QByteArray("[SKIN]\nVersion = 15\n\xFF\xFE") << "not UTF-8";
    // One byte more than SkinOptions::kMaxSize, all spaces, so the limit is passed by exactly one.
    QTest::newRow("too large") << QByteArray(SkinOptions::kMaxSize + 1, ' ') << "larger than";
}

void TestSkinModel::refusesBadFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QString problem;
    // Each row must fail to parse. The problem only has to contain the row's fragment, so a
    // message may carry more, such as a line number in front.
    QVERIFY(!SkinOptions::parse(text, &problem));
    QVERIFY2(problem.contains(error), qPrintable(problem));
}

void TestSkinModel::sectionTakesWhatItDoesNotSayFromItsFallback()
{
    // COMBOBOX gives only its fill. The checks below expect text, border and radius to come from
    // EDIT, so EDIT must lie on COMBOBOX's fallback chain.
    const auto skin = skinFrom("[SKIN]\nVersion = 15\n"
                               "[EDIT]\nColor = #101010\nText = #202020\nBorder = #303030\nRadius = 4\n"
                               "[COMBOBOX]\nColor = #404040, #505050\n");
    QVERIFY(skin);
    const SectionStyle &combo = skin->section(QStringLiteral("COMBOBOX"));
    // Two colours after Color form a vertical pair: the first, #404040, is the fill's top, and the
    // second, #505050, its bottom.
    QCOMPARE(combo.look(State::Normal).fill.top, QColor(0x404040));
    QCOMPARE(combo.look(State::Normal).fill.bottom, QColor(0x505050));
    QCOMPARE(combo.look(State::Normal).text, QColor(0x202020));    // from EDIT
    QCOMPARE(combo.look(State::Normal).border, QColor(0x303030));  // from EDIT
    QCOMPARE(combo.radius, 4);
    // A lookup is cached: the same style object every time.
    QCOMPARE(&skin->section(QStringLiteral("COMBOBOX")), &combo);
}

void TestSkinModel::statesFollowTheNormalState()
{
    // BUTTON gives fills for only the normal and Hot states, so every other state's fill must come
    // from one of these two.
    const auto skin = skinFrom("[SKIN]\nVersion = 15\n"
                               "[BUTTON]\nColor = #FFFFFF\nColor.Hot = #FFEEDD\nText = #000000\nBorder = #808080\n");
    QVERIFY(skin);
    const SectionStyle &button = skin->section(QStringLiteral("BUTTON"));
    QCOMPARE(button.look(State::Hot).fill.top, QColor(0xFFEEDD));
    QCOMPARE(button.look(State::Pressed).fill.top, QColor(0xFFEEDD));  // pressed follows hot
    QCOMPARE(button.look(State::Disabled).fill.top, QColor(0xFFFFFF)); // disabled follows normal
    QCOMPARE(button.look(State::Hot).border, QColor(0x808080));
    // With #000000 text over a #FFFFFF fill, halfway is 127.5 per channel, expected as 0x80. That
    // it equals the given border is a coincidence of these values.
    QCOMPARE(button.look(State::Disabled).text, QColor(0x808080));     // text faded halfway into the fill
}

void TestSkinModel::unknownSectionGivesTheBuiltInStyle()
{
    // Only FORM is given, so any section whose fallback reaches FORM takes #123456, while a name
    // the skin does not know gets builtInStyle.
    const auto skin = skinFrom("[SKIN]\nVersion = 15\n[FORM]\nColor = #123456\n");
    QVERIFY(skin);
    QCOMPARE(skin->section(QStringLiteral("NOSUCH")).look(State::Normal).fill.top,
             skin::builtInStyle().look(State::Normal).fill.top);
    // PANEL and the containers below it fall back to FORM.
    QCOMPARE(skin->section(QStringLiteral("TABSHEET")).look(State::Normal).fill.top, QColor(0x123456));
}

QTEST_GUILESS_MAIN(TestSkinModel)
#include "tst_skinmodel.moc"
