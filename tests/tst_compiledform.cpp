// The definitions compiled at build time: the program's own decode to exactly the trees their text
// reads to, the codec keeps every kind of value, and load errors name the same file:line:column.

#include "app/compileddefinitions.h"
#include "app/kinds.h"
#include "app/program.h"
#include "forms/compiledform.h"
#include "forms/reader.h"
#include "support/testsupport.h"

#include <QtTest>
#include <bit>

using forms::Node;
using forms::Property;
using forms::SourceLocation;
using forms::Value;

namespace {

// == treats a null QString as equal to an empty one, so nullness is compared as well; the codec
// has to keep that difference.
bool sameText(const QString &a, const QString &b)
{
    return a == b && a.isNull() == b.isNull();
}

bool sameLocation(const SourceLocation &a, const SourceLocation &b)
{
    return sameText(a.file, b.file) && a.line == b.line && a.column == b.column;
}

// Declared ahead because the Value overload recurses into items, which this overload compares.
QString difference(const std::vector<Property> &a, const std::vector<Property> &b, const QString &at);

/// Where two values first differ in any field, or nothing.
QString difference(const Value &a, const Value &b, const QString &at)
{
    // Numbers are compared by bit pattern, so -0.0 differs from 0.0 and a NaN matches an identical
    // NaN; == would miss both cases.
    if (a.type != b.type || !sameText(a.text, b.text) || a.integer != b.integer
        || std::bit_cast<quint64>(a.number) != std::bit_cast<quint64>(b.number) || a.boolean != b.boolean
        || a.colour != b.colour || !sameLocation(a.location, b.location) || a.list.size() != b.list.size()
        || a.items.size() != b.items.size())
        return at;
    // List elements are marked [i] and items <i> in the reported path, so a nested difference can
    // be found.
    for (size_t i = 0; i < a.list.size(); ++i)
        if (QString found = difference(a.list[i], b.list[i], QStringLiteral("%1[%2]").arg(at).arg(i)); !found.isEmpty())
            return found;
    for (size_t i = 0; i < a.items.size(); ++i)
        if (QString found = difference(a.items[i], b.items[i], QStringLiteral("%1<%2>").arg(at).arg(i)); !found.isEmpty())
            return found;
    return {};
}

QString difference(const std::vector<Property> &a, const std::vector<Property> &b, const QString &at)
{
    if (a.size() != b.size())
        return at + QStringLiteral(" (settings)");
    for (size_t i = 0; i < a.size(); ++i) {
        // The path uses b's setting name; when names differ, it names the setting of the tree
        // passed second.
        const QString here = at + u'.' + b[i].name;
        if (!sameText(a[i].name, b[i].name) || !sameLocation(a[i].location, b[i].location))
            return here;
        if (QString found = difference(a[i].value, b[i].value, here); !found.isEmpty())
            return found;
    }
    return {};
}

/// Where two trees first differ ("Root.Child.Caption[1]"), null texts told from empty ones; nothing
/// when they are equal in every field.
QString difference(const Node &a, const Node &b, const QString &parent = {})
{
    // Node names are joined with '/' and settings with '.', so a path reads like "A/B.Caption".
    const QString at = parent.isEmpty() ? b.name : parent + u'/' + b.name;
    if (!sameText(a.name, b.name) || !sameText(a.kind, b.kind) || !sameLocation(a.location, b.location)
        || a.children.size() != b.children.size())
        return at;
    if (QString found = difference(a.properties, b.properties, at); !found.isEmpty())
        return found;
    for (size_t i = 0; i < a.children.size(); ++i)
        if (QString found = difference(a.children[i], b.children[i], at); !found.isEmpty())
            return found;
    return {};
}

} // namespace

class TestCompiledForm : public QObject {
    Q_OBJECT
private slots:
    void programDefinitionsDecodeToTheirText();
    void codecKeepsEveryValue_data();
    void codecKeepsEveryValue();
    void unitsOfAnotherBuildFailCleanly_data();
    void unitsOfAnotherBuildFailCleanly();
    void loadErrorsNameTheSourcePosition_data();
    void loadErrorsNameTheSourcePosition();
};

void TestCompiledForm::programDefinitionsDecodeToTheirText()
{
    // For each default top-level class, the units compiled into the program must decode to the
    // tree got by reading the same resource as text, locations included.
    for (const app::TopLevelClass &topLevel : app::ProgramOptions::defaultClasses()) {
        const std::span<const char16_t> units = app::compiledDefinition(topLevel.resourcePath);
        QVERIFY2(!units.empty(), qPrintable(topLevel.resourcePath));
        QString error;
        const std::optional<Node> compiled = forms::decodeDefinition(units, &error);
        QVERIFY2(compiled, qPrintable(error));
        forms::DefinitionReader reader;
        const std::optional<Node> text = reader.read(topLevel.resourcePath);
        QVERIFY(text);
        // An empty text means the two trees are equal; otherwise QCOMPARE prints the path of the
        // first difference.
        QCOMPARE(difference(*compiled, *text), QString());
    }
}

void TestCompiledForm::codecKeepsEveryValue_data()
{
    QTest::addColumn<QString>("text");
    // included is the text served for part.form; it is empty in rows without an include.
    QTest::addColumn<QByteArray>("included");
    QTest::newRow("empty texts, lists and items")
        << "object A: W\n  Caption = \"\"\n  Empty = ()\n  None = < >\n"
           "  Columns = < item Title = \"\" FieldName = \"X\" end item end >\nend"
        << QByteArray();
    QTest::newRow("accented and non-Latin text")
        << QStringLiteral("object Descrição: W\n  Caption = \"Observações: ÁÉÍÓÚ àç ñ ü – 日本 \\uD83D\\uDE00\"\nend")
        << QByteArray();
    QTest::newRow("big and exact numbers")
        << "object A: W\n  Max = 9223372036854775807\n  Min = -9223372036854775808\n  Zero = 0\n"
           "  Fraction = 0.1\n  Long = 123456789012345.678\n  Negative = -0.0\n  Colour = #FFFFFF\n"
           "  Flags = true, false\nend"
        << QByteArray();
    // A lone surrogate and control units must survive the round trip unit for unit.
    QTest::newRow("picture-like binary text")
        << "object A: W\n  Data = \"\\u0000\\uFFFF\\uD800\\u0001\\u007F\\u0080\"\nend" << QByteArray();
    // Text length, line number and column each reach about 40000, above what a signed 16-bit value
    // holds.
    QTest::newRow("past one unit: long text, far lines and columns")
        << QStringLiteral("object A: W\n  Long = \"%1\"\n%2  Far = 1\n%3Wide = 2\nend")
               .arg(QString(40000, u'x'), QString(40000, u'\n'), QString(40000, u' '))
        << QByteArray();
    QTest::newRow("nesting")
        << "object A: W\n  object B: P\n    object C: P\n      object D: L\n        Caption = \"d\"\n"
           "      end\n    end\n  end\n  Lists = (1, (2, (3, \"x\")), ())\n"
           "  Outer = < item Inner = < item X = 1, 2 end > Ref = A.B end >\nend"
        << QByteArray();
    // Settings and objects from the included part must keep locations that point into that part,
    // not into main.form.
    QTest::newRow("positions across included files")
        << "object A: W\n  One = 1\n  include \"part.form\"\n  Two = 2\nend"
        << QByteArray("// a part\n  Three = 3\nobject P: L\n  Four = < item X = 4 end >\nend\n");
}

void TestCompiledForm::codecKeepsEveryValue()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, included);
    // Includes are resolved through this callback. Only dir/part.form is served, the include named
    // beside dir/main.form; any other path is not found.
    forms::DefinitionReader reader([&](const QString &path) -> std::optional<QByteArray> {
        if (path != QLatin1String("dir/part.form"))
            return std::nullopt;
        return included;
    });
    const std::optional<Node> read = reader.readText(text, QStringLiteral("dir/main.form"));
    if (!read)
        QFAIL(qPrintable(reader.errors().front().toString()));
    // Each row reads the text, compiles it, decodes the units again, and expects a tree equal in
    // every field to the one read.
    const std::vector<char16_t> units = forms::compileDefinition(*read);
    QString error;
    const std::optional<Node> decoded = forms::decodeDefinition(units, &error);
    QVERIFY2(decoded, qPrintable(error));
    QCOMPARE(difference(*decoded, *read), QString());
}

void TestCompiledForm::unitsOfAnotherBuildFailCleanly_data()
{
    QTest::addColumn<int>("versionChange");
    QTest::addColumn<int>("sizeChange");
    QTest::addColumn<QString>("message");
    QTest::newRow("another format version") << 1 << 0 << "format";
    QTest::newRow("cut short") << 0 << -1 << "header states";
    QTest::newRow("longer than stated") << 0 << 1 << "header states";
    QTest::newRow("no header") << 0 << -1000 << "format";
}

void TestCompiledForm::unitsOfAnotherBuildFailCleanly()
{
    QFETCH(int, versionChange);
    QFETCH(int, sizeChange);
    QFETCH(QString, message);
    forms::DefinitionReader reader;
    const std::optional<Node> read = reader.readText(QStringLiteral("object A: W\n  Caption = \"a\"\nend"), QStringLiteral("a.form"));
    QVERIFY(read);
    std::vector<char16_t> units = forms::compileDefinition(*read);
    // The first unit is changed as the format version; the other rows leave it alone.
    units[0] = char16_t(units[0] + versionChange);
    // The size is clamped at 0, so -1000 empties the units instead of wrapping; that row then
    // fails on the format with no header left.
    units.resize(size_t(std::max<qsizetype>(0, qsizetype(units.size()) + sizeChange)));
    QString error;
    QVERIFY(!forms::decodeDefinition(units, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestCompiledForm::loadErrorsNameTheSourcePosition_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("where");
    // Each error must start with file:line:column; for the included file the column is left open.
    QTest::newRow("unknown kind") << "TBroken" << ":/fixtures/broken.form" << ":/fixtures/broken.form:4:3: ";
    QTest::newRow("wrong value in an included file")
        << "TIncludedBroken" << ":/fixtures/includedbroken.form" << ":/fixtures/includedbroken-part.form:4:";
}

void TestCompiledForm::loadErrorsNameTheSourcePosition()
{
    QFETCH(QString, className);
    QFETCH(QString, path);
    QFETCH(QString, where);
    forms::DefinitionReader reader;
    const std::optional<Node> read = reader.read(path);
    QVERIFY(read);
    const std::vector<char16_t> units = forms::compileDefinition(*read);

    auto presenter = std::make_shared<testing::RecordingPresenter>();
    forms::Application application(QStringLiteral("Errors"), presenter, nullptr);
    QString fromText;
    // The error from reading the text comes first and is the one the compiled path must repeat.
    QVERIFY(!application.createTopLevel(className, path, app::standardKinds(), &fromText));
    QVERIFY2(fromText.startsWith(where), qPrintable(fromText));
    // Served under a path no text stands at, so the error can only come from the compiled units.
    const QString compiledPath = QStringLiteral(":/compiled/only.form");
    // Only compiledPath is served compiled units; every other path gets an empty span.
    application.setCompiledDefinitions([&](const QString &resourcePath) {
        return resourcePath == compiledPath ? std::span<const char16_t>(units) : std::span<const char16_t>();
    });
    QString fromCompiled;
    QVERIFY(!application.createTopLevel(className, compiledPath, app::standardKinds(), &fromCompiled));
    // The compiled units must name the same file, line and column as the text they came from, word
    // for word.
    QCOMPARE(fromCompiled, fromText);
}

QTEST_MAIN(TestCompiledForm)
#include "tst_compiledform.moc"
