// The live preview of definitions: a definition file on disk is shown as built, follows saves (also
// saves that replace the file), keeps the last good window when a save breaks the definition, and
// ends when closed.

#include "forms/controls/label.h"
#include "formview/preview.h"

#include <QLabel>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/// A window with one label; @p caption is the label's stored caption text as written in the file.
QByteArray windowWithLabel(const QByteArray &caption, const QByteArray &include = {})
{
    return "object FPreview: Window\n"
           "  Caption = \"Preview\"\n"
           "  ClientWidth = 320\n"
           "  ClientHeight = 200\n"
           "  object Label1: Label\n"
           "    Left = 8\n"
           "    Top = 8\n"
           "    Caption = " + caption + "\n"
           "  end\n" + include +
           "end\n";
}

/// Writes in place, as most editors do.
void overwrite(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

/// Writes a new file and renames it over the old one, as editors that save safely do.
void replace(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    QVERIFY(file.commit());
}

QString caption(const formview::Preview &preview)
{
    const auto *label = preview.window() ? preview.window()->findChild<forms::Label *>(QStringLiteral("Label1")) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

class TestFormView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void followsSavesOfTheFileAndItsIncludes_data();
    void followsSavesOfTheFileAndItsIncludes();
    void brokenDefinitionKeepsTheLastGoodWindow();
    void firstBuildFailingShowsTheErrorAlone();
    void closingThePreviewEndsIt();

private:
    QString filePath(const QString &name) const { return m_folder->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestFormView::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestFormView::followsSavesOfTheFileAndItsIncludes_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<bool>("inInclude");
    QTest::newRow("written in place") << false << false;
    QTest::newRow("replaced by rename") << true << false;
    QTest::newRow("included file replaced") << true << true;
}

void TestFormView::followsSavesOfTheFileAndItsIncludes()
{
    QFETCH(bool, replacing);
    QFETCH(bool, inInclude);
    const QString main = filePath(QStringLiteral("preview.form"));
    const QString part = filePath(QStringLiteral("part.form"));
    overwrite(part, "object Label2: Label\n  Caption = \"Part\"\nend\n");
    overwrite(main, windowWithLabel("\"First\"", "  include \"part.form\"\n"));

    formview::Preview preview(main);
    QVERIFY2(preview.error().isEmpty(), qPrintable(preview.error()));
    QVERIFY(preview.window()->isVisible());
    QCOMPARE(caption(preview), QStringLiteral("First"));

    const QString target = inInclude ? part : main;
    const QByteArray text = inInclude ? QByteArray("object Label2: Label\n  Caption = \"Part changed\"\nend\n")
                                      : windowWithLabel("\"Second\"", "  include \"part.form\"\n");
    replacing ? replace(target, text) : overwrite(target, text);
    if (inInclude) {
        QTRY_COMPARE(preview.window()->findChild<forms::Label *>(QStringLiteral("Label2"))->text(), QStringLiteral("Part changed"));
    } else {
        QTRY_COMPARE(caption(preview), QStringLiteral("Second"));
        // Still watched after the first save: the next one shows too.
        replacing ? replace(main, windowWithLabel("\"Third\"")) : overwrite(main, windowWithLabel("\"Third\""));
        QTRY_COMPARE(caption(preview), QStringLiteral("Third"));
    }
    QVERIFY(preview.window()->isVisible());
}

void TestFormView::brokenDefinitionKeepsTheLastGoodWindow()
{
    const QString main = filePath(QStringLiteral("preview.form"));
    overwrite(main, windowWithLabel("\"Good\""));
    formview::Preview preview(main);
    QPointer<QWidget> good = preview.window();
    QVERIFY(good);

    // Line 8, column 15: the string that is never closed.
    replace(main, windowWithLabel("\"Unclosed"));
    QTRY_VERIFY(!preview.error().isEmpty());
    QVERIFY2(preview.error().startsWith(main + QStringLiteral(":8:15: ")), qPrintable(preview.error()));
    QCOMPARE(preview.window(), good.data());
    QVERIFY(good->isVisible());
    QCOMPARE(caption(preview), QStringLiteral("Good"));
    const auto *shown = good->findChild<QLabel *>(QStringLiteral("formviewError"));
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->text(), preview.error());

    // A build error (a kind that does not exist) is shown the same way.
    replace(main, windowWithLabel("\"Good\"", "  object Nothing: NoSuchKind\n  end\n"));
    QTRY_VERIFY(preview.error().contains(QStringLiteral("NoSuchKind")));
    QVERIFY2(preview.error().startsWith(main + QStringLiteral(":10:")), qPrintable(preview.error()));
    QCOMPARE(preview.window(), good.data());

    // Mended: a new window, and the error is gone.
    replace(main, windowWithLabel("\"Mended\""));
    QTRY_COMPARE(caption(preview), QStringLiteral("Mended"));
    QVERIFY(preview.error().isEmpty());
    QVERIFY(!preview.window()->findChild<QLabel *>(QStringLiteral("formviewError")));
    QVERIFY(!good);
}

void TestFormView::firstBuildFailingShowsTheErrorAlone()
{
    const QString main = filePath(QStringLiteral("missing.form"));
    formview::Preview preview(main);
    QVERIFY(!preview.window());
    QVERIFY(preview.error().contains(main));
    bool errorWindowShown = false;
    for (QWidget *widget : QApplication::topLevelWidgets())
        errorWindowShown = errorWindowShown || (widget->objectName() == u"formviewError" && widget->isVisible());
    QVERIFY(errorWindowShown);

    // The file appears: the preview shows it.
    overwrite(main, windowWithLabel("\"Arrived\""));
    QTRY_COMPARE(caption(preview), QStringLiteral("Arrived"));
}

void TestFormView::closingThePreviewEndsIt()
{
    const QString main = filePath(QStringLiteral("preview.form"));
    overwrite(main, windowWithLabel("\"Good\""));
    formview::Preview preview(main);
    QSignalSpy closed(&preview, &formview::Preview::closed);
    QVERIFY(preview.window()->close());
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(TestFormView)
#include "tst_formview.moc"
