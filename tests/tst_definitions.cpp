// The definition reader: the text format, its errors with file:line:column, and includes.

#include "app/program.h"
#include "forms/reader.h"

#include <QtTest>

using forms::DefinitionReader;
using forms::Value;

class TestDefinitions : public QObject {
    Q_OBJECT
private slots:
    void readsValues();
    void errors_data();
    void errors();
    void includesSpliceIntoTheObject();
    void includeCycleIsAnError();
    void everyEmbeddedDefinitionReads();
};

// Reads one definition from memory through readText; the second argument is the file name that
// error and node locations carry.
void TestDefinitions::readsValues()
{
    DefinitionReader reader;
    const auto node = reader.readText(QStringLiteral(R"(
object Main: Window   // a comment
  Caption = "Contas a Receber\n\"x\" \u00e1"
  Size = 12.75
  Count = -3
  Flag = false
  Color = #F0a0B0
  Ref = FDMParametro.ILGlyph
  Font = "Tahoma", 8, Bold
  Empty = ()
  Columns = <
    item FieldName = "Sel" Width = 30 end
    item FieldName = "Num" end
  >
  object Child: Label
  end
end)"), QStringLiteral("main.form"));
    // A null node means the read failed; the first collected error, with its file:line:column,
    // becomes the failure message.
    if (!node)
        QFAIL(qPrintable(reader.errors().front().toString()));
    QCOMPARE(node->name, QStringLiteral("Main"));
    QCOMPARE(node->kind, QStringLiteral("Window"));
    QCOMPARE(node->find(QStringLiteral("Caption"))->value.text, QStringLiteral("Contas a Receber\n\"x\" á"));
    QCOMPARE(node->find(QStringLiteral("Size"))->value.number, 12.75);
    QCOMPARE(node->find(QStringLiteral("Count"))->value.integer, -3);
    QCOMPARE(node->find(QStringLiteral("Flag"))->value.type, Value::Type::Boolean);
    // Hex digits may mix cases, and the colour gains an opaque top byte: #F0a0B0 reads as
    // 0xFFF0A0B0.
    QCOMPARE(node->find(QStringLiteral("Color"))->value.colour, 0xFFF0A0B0u);
    // A dotted bare name is not resolved here; it stays as plain text.
    QCOMPARE(node->find(QStringLiteral("Ref"))->value.text, QStringLiteral("FDMParametro.ILGlyph"));
    // A comma-separated value such as "Tahoma", 8, Bold becomes a list of three entries, and ()
    // becomes an empty list.
    const Value &font = node->find(QStringLiteral("Font"))->value;
    QCOMPARE(font.type, Value::Type::List);
    QCOMPARE(font.list.size(), size_t(3));
    QCOMPARE(node->find(QStringLiteral("Empty"))->value.list.size(), size_t(0));
    // A <...> value holds items; each item is a sequence of properties, so items[0][1] is the
    // second property (Width) of the first item.
    const Value &columns = node->find(QStringLiteral("Columns"))->value;
    QCOMPARE(columns.items.size(), size_t(2));
    QCOMPARE(columns.items[0][1].name, QStringLiteral("Width"));
    QCOMPARE(node->children.size(), size_t(1));
    QCOMPARE(node->children[0].location.line, 15);
}

// Each row gives a text that must fail, the file:line:column where its one error is reported, and
// a fragment of the message.
void TestDefinitions::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");
    // Columns are 1-based: "  Caption = " is 12 characters, so the opening quote is at column 13.
    QTest::newRow("unterminated string") << "object A: B\n  Caption = \"abc\nend" << "f.form:2:13" << "unterminated string";
    QTest::newRow("missing end") << "object A: B\n  Left = 1\n" << "f.form:3:1" << "expected 'end'";
    QTest::newRow("short colour") << "object A: B\n  Color = #FFF\nend" << "f.form:2:11" << "six hexadecimal";
    // The missing value is reported at the token found instead of it, the 'end' on the next line.
    QTest::newRow("missing value") << "object A: B\n  Left =\nend" << "f.form:3:1" << "expected a value";
    // The second Left is reported, not the first.
    QTest::newRow("set twice") << "object A: B\n  Left = 1\n  Left = 2\nend" << "f.form:3:3" << "set twice";
    QTest::newRow("bad escape") << "object A: B\n  Caption = \"\\q\"\nend" << "f.form:2:16" << "unknown escape";
    QTest::newRow("stray character") << "object A: B\n  Left = 1;\nend" << "f.form:2:11" << "unexpected character";
    QTest::newRow("text after end") << "object A: B\nend\nLeft = 1" << "f.form:3:1" << "after the end";
    // The '>' at column 20 comes while the item still lacks its 'end'.
    QTest::newRow("item not closed") << "object A: B\n  I = < item X = 1 >\nend" << "f.form:2:20" << "close the item";
}

void TestDefinitions::errors()
{
    QFETCH(QString, text);
    QFETCH(QString, where);
    QFETCH(QString, message);
    DefinitionReader reader;
    QVERIFY(!reader.readText(text, QStringLiteral("f.form")));
    QCOMPARE(reader.errors().size(), size_t(1));
    const QString error = reader.errors().front().toString();
    // The colon after the expected place keeps "f.form:2:1" from matching an error at
    // "f.form:2:13".
    QVERIFY2(error.startsWith(where + u':'), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// The included file's properties and children are placed where the include stands, and "part.form"
// is looked up beside the including file, as "dir/part.form".
void TestDefinitions::includesSpliceIntoTheObject()
{
    const QHash<QString, QByteArray> files{
        {QStringLiteral("dir/main.form"), "object M: W\n  A = 1\n  include \"part.form\"\n  Z = 2\nend"},
        {QStringLiteral("dir/part.form"), "B = 3\nobject C: L\nend\n"}};
    // This reader gets file contents from the callback; std::nullopt stands for a file that does
    // not exist.
    DefinitionReader reader([&](const QString &path) -> std::optional<QByteArray> {
        if (!files.contains(path))
            return std::nullopt;
        return files.value(path);
    });
    const auto node = reader.read(QStringLiteral("dir/main.form"));
    QVERIFY(node);
    // A, then B from the include, then Z: three properties in order, and B keeps the included file
    // as its location.
    QCOMPARE(node->properties.size(), size_t(3));
    QCOMPARE(node->properties[1].name, QStringLiteral("B"));
    QCOMPARE(node->properties[1].location.file, QStringLiteral("dir/part.form"));
    QCOMPARE(node->children.size(), size_t(1));

    // A reader whose callback finds nothing fails on the top file itself with "file not found".
    DefinitionReader missing([](const QString &) { return std::nullopt; });
    QVERIFY(!missing.read(QStringLiteral("x.form")));
    QCOMPARE(missing.errors().front().message, QStringLiteral("file not found"));
}

// loop.form includes itself, so the read must stop with a "too deeply" error instead of recursing
// without end.
void TestDefinitions::includeCycleIsAnError()
{
    DefinitionReader reader([](const QString &path) -> std::optional<QByteArray> {
        if (path.endsWith(QLatin1String("main.form")))
            return QByteArray("object M: W\n  include \"loop.form\"\nend");
        return QByteArray("include \"loop.form\"\n");
    });
    QVERIFY(!reader.read(QStringLiteral("main.form")));
    QVERIFY(reader.errors().front().message.contains(QLatin1String("too deeply")));
}

// The test relies on a reader made without a callback being able to read each default class's
// resourcePath.
void TestDefinitions::everyEmbeddedDefinitionReads()
{
    for (const app::TopLevelClass &topLevel : app::ProgramOptions::defaultClasses()) {
        DefinitionReader reader;
        const auto node = reader.read(topLevel.resourcePath);
        if (!node)
            QFAIL(qPrintable(topLevel.className + QStringLiteral(": ") + reader.errors().front().toString()));
    }
}

QTEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
