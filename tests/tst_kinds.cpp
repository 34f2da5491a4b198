// The control kinds on a fixture holding one of each, built through the real start-up path and
// driven with real key and mouse events.

#include "forms/control.h"
#include "forms/controls/checkbox.h"
#include "forms/controls/combobox.h"
#include "forms/controls/dateedit.h"
#include "forms/controls/dbgrid.h"
#include "forms/controls/dblookupcombo.h"
#include "forms/controls/dbnavigator.h"
#include "forms/controls/imagebutton.h"
#include "forms/controls/label.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/radiogroup.h"
#include "forms/controls/window.h"
#include "app/kinds.h"
#include "forms/builder.h"
#include "forms/docklayout.h"
#include "forms/focuswalk.h"
#include "forms/reader.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace forms;

namespace {

/// The fixture window, started as the program starts its objects, shown and focused.
class Fixture {
public:
    /// The icon module comes second, so the buttons' icon links wait and complete as in the program.
    Fixture()
        : m_program(ShowState::Normal, {{QStringLiteral("TFKinds"), QStringLiteral(":/fixtures/kinds.form")},
                                        {QStringLiteral("TFDMParametro"), QStringLiteral(":/icons/fdmparametro.form")}})
    {
    }

    // Zero is the result of a successful start.
    bool started() const { return m_program.startResult == 0; }
    QString title() { return m_program.application().title(); }
    // Null if the main window is not a Window; the tests use the result directly.
    Window *window() { return qobject_cast<Window *>(m_program.application().mainWindow()); }
    // The message boxes the program raised, recorded by the presenter, so the tests count and read
    // them instead of a dialog opening.
    const std::vector<testing::Box> &boxes() const { return m_program.presenter->boxes; }

    // Activation makes the window the one that receives key events, and the wait makes sure it is
    // on screen before the first key is sent.
    void show()
    {
        m_program.application().showMainWindow();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    // Warns when the name is not found and returns null, so a failing test shows in the log which
    // component was missing.
    template <typename T = QWidget>
    T *find(const QString &name)
    {
        T *found = window()->findChild<T *>(name);
        if (!found)
            qWarning("no component %s", qPrintable(name));
        return found;
    }

    /// The name of the control that owns the focus now (its inner widget may hold it).
    QString focused() const
    {
        // Maps the focused widget to the control owning it, so a control whose inner editor holds
        // the focus still reports its own name; with no focus the result is empty.
        const Control *control = owningControl(QApplication::focusWidget());
        return control ? control->widget()->objectName() : QString();
    }

    void focus(const QString &name)
    {
        find(name)->setFocus(Qt::OtherFocusReason);
        // Checks that the focus really arrived; a failure is recorded and the helper returns
        // early.
        QCOMPARE(focused(), name);
    }

    /// Keys go where a real key would go: to the focused widget.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // Each character is sent as a key click to the focused widget, as typing would be.
    void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

private:
    testing::StartedProgram m_program;
};

// Reads the Text property, which the data-bound kinds here share, so one check covers an edit, a
// memo, a lookup combo and a date edit.
QString textOf(QWidget *widget)
{
    return widget->property("Text").toString();
}

} // namespace

class TestKinds : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabWalksTheFixture();
    void accelerators_data();
    void accelerators();
    void plainInputsTakeTyping_data();
    void plainInputsTakeTyping();
    void dataBoundInputsChangeNothing_data();
    void dataBoundInputsChangeNothing();
    void maskEditShowsItsEmptyMaskAndLeavesSilently();
    void dateEditCompletesAndChecksOnLeaving_data();
    void dateEditCompletesAndChecksOnLeaving();
    void dateEditSteps_data();
    void dateEditSteps();
    void dateEditCalendar();
    void lookupComboOpensNoList();
    void comboBoxesPickItems();
    void choicesExcludeEachOther();
    void buttonsCarryNoCommand();
    void navigatorButtonsShareTheWidthAndStayDisabled();
    void panelDockedToASideFitsItsWidth();
    void noToolTipIsEverShown();
    void gridShowsTitlesOverOneEmptyRow();
    void gridKeys_data();
    void gridKeys();
    void gridEditorRefusesTyping();
    void gridColumnsResizeAndMoveByTheirTitles();
    void settingMistakesAreLoadErrors_data();
    void settingMistakesAreLoadErrors();
    void multiLineTabsKeepTheActiveRowByThePage();
    void disabledLabelBlendsTowardsItsContainer();
    void paintsEveryPage();

private:
    std::unique_ptr<Fixture> m_fixture;
};

void TestKinds::init()
{
    // The date is fixed at 17 May 2024 before the fixture is built, so today, tomorrow and
    // yesterday in the date tests are 17, 18 and 16 May 2024, and a date typed without a year
    // falls in 2024.
    DateEnvironment::replace(std::make_shared<testing::FixedDates>(QDate(2024, 5, 17)));
    // A fresh program for each test function, so focus, texts and column order never carry over
    // from one function to the next.
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->started());
    m_fixture->show();
}

void TestKinds::cleanup()
{
    // The program goes first, so nothing still running reads the date environment after it is
    // reset.
    m_fixture.reset();
    DateEnvironment::replace(nullptr);
}

void TestKinds::tabWalksTheFixture()
{
    Fixture &f = *m_fixture;
    QCOMPARE(f.focused(), QStringLiteral("PageControl1"));
    // Disabled (BtConfirma), no tab stop (BtCancela, ENomeVend), non-windowed (flat buttons),
    // inside a disabled container (PCabecalho) or a hidden one (PEscondido): all skipped. The panel
    // PLinha is a stop itself, before its children.
    const QStringList forward{
        "BtOk", "BtFechar", "BtDividir", "EDocumento", "ENota", "EVendedor", "DBLFat", "EDataInicial", "CbTipoData",
        "CBComissao", "EDataJuros", "EJuros", "EMulta", "Sit", "CSelecao", "CDescontadas", "BtLimpar",
        "PLinha", "BCopiar", "DBLinha", "EDT_RECEB", "RMovimento", "RVencimento", "RPagamento", "EditOBS",
        "EDataFinal", "PageControl1"};
    // Each Tab must reach the next expected stop; the walk ends back on PageControl1, so it wraps
    // around.
    for (const QString &expected : forward) {
        f.key(Qt::Key_Tab);
        QVERIFY2(f.focused() == expected, qPrintable(QStringLiteral("Tab: expected %1, got %2").arg(expected, f.focused())));
    }
    // From PageControl1, Shift+Tab walks the same stops backwards.
    for (const QString expected : {"EDataFinal", "EditOBS"}) {
        f.key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(f.focused() == expected, qPrintable(QStringLiteral("Shift+Tab: expected %1, got %2").arg(expected, f.focused())));
    }
}

void TestKinds::accelerators_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clicked");   // the button that clicks, if any
    QTest::addColumn<QString>("focus");     // where the focus ends
    QTest::addColumn<QString>("startText"); // the text of the start control afterwards, if an edit

    // Modifiers are stored as int because the data columns are int.
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    // Plain L on a button already clicks BtLimpar while the focus stays on BtOk.
    QTest::newRow("plain letter on a button") << "BtOk" << int(Qt::Key_L) << none << "BtLimpar" << "BtOk" << "";
    QTest::newRow("Alt+letter on a button") << "BtOk" << int(Qt::Key_L) << alt << "BtLimpar" << "BtOk" << "";
    // In an edit a plain letter is typed; only Alt+letter clicks there.
    QTest::newRow("plain letter in an edit types") << "ENota" << int(Qt::Key_L) << none << "" << "ENota" << "l";
    QTest::newRow("Alt+letter in an edit clicks") << "ENota" << int(Qt::Key_L) << alt << "BtLimpar" << "ENota" << "";
    QTest::newRow("flat button") << "BtOk" << int(Qt::Key_A) << none << "BtAbrir" << "BtOk" << "";
    // Disabled buttons, and buttons inside a disabled or a hidden container, do not answer their
    // letters.
    QTest::newRow("disabled button") << "BtOk" << int(Qt::Key_C) << alt << "" << "BtOk" << "";
    QTest::newRow("button in a disabled container") << "BtOk" << int(Qt::Key_G) << alt << "" << "BtOk" << "";
    QTest::newRow("button in a hidden container") << "BtOk" << int(Qt::Key_X) << alt << "" << "BtOk" << "";
    QTest::newRow("radio item selects and focuses") << "ENota" << int(Qt::Key_Q) << alt << "" << "Sit" << "";
    QTest::newRow("radio button checks and focuses") << "BtOk" << int(Qt::Key_M) << none << "" << "RMovimento" << "";
    QTest::newRow("label moves the focus to its input") << "BtOk" << int(Qt::Key_D) << alt << "" << "EDocumento" << "";
    QTest::newRow("no caption has the letter") << "BtOk" << int(Qt::Key_Z) << alt << "" << "BtOk" << "";
}

void TestKinds::accelerators()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clicked);
    QFETCH(QString, focus);
    QFETCH(QString, startText);
    Fixture &f = *m_fixture;
    // "Documento" gets an accelerator here so that the label's focus link can be seen at work.
    f.find<Label>(QStringLiteral("LDocumento"))->setText(QStringLiteral("&Documento"));

    QStringList clicks;
    for (QAbstractButton *button : f.window()->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::clicked, this, [&clicks, button] { clicks.append(button->objectName()); });
    f.focus(start);
    f.key(key, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clicks.join(u','), clicked);
    QCOMPARE(f.focused(), focus);
    // Only edits have a text to check; for other start controls find returns a widget that is not
    // a QLineEdit.
    if (auto *edit = qobject_cast<QLineEdit *>(f.find(start)))
        QCOMPARE(edit->text(), startText);
    if (QTest::currentDataTag() == QByteArray("radio item selects and focuses"))
        QCOMPARE(f.find<RadioGroup>(QStringLiteral("Sit"))->itemIndex(), 0);
    if (QTest::currentDataTag() == QByteArray("radio button checks and focuses"))
        QVERIFY(f.find<QRadioButton>(QStringLiteral("RMovimento"))->isChecked());
}

void TestKinds::plainInputsTakeTyping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // EDocumento turns input to upper case, EVendedor stops at 5 characters, and ENomeVend is
    // read-only and keeps its text.
    QTest::newRow("upper-case") << "EDocumento" << "ab1c" << "AB1C";
    QTest::newRow("plain") << "ENota" << "ab1c" << "ab1c";
    QTest::newRow("maximum length 5") << "EVendedor" << "1234567" << "12345";
    QTest::newRow("read-only") << "ENomeVend" << "xy" << "TODOS";
    // The mask accepts digits only: 'a' is dropped, so "1a2" fills just the two day places.
    QTest::newRow("date mask takes digits only") << "EDataJuros" << "1a2" << "12/__/____";
}

void TestKinds::plainInputsTakeTyping()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture &f = *m_fixture;
    auto *edit = f.find<QLineEdit>(name);
    // A click near the left edge gives focus the way a user does; home then puts the caret at the
    // start.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    QCOMPARE(f.focused(), name);
    edit->home(false);
    f.type(typed);
    QCOMPARE(edit->displayText(), shown);
}

void TestKinds::dataBoundInputsChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("edit") << "DBLinha";
    QTest::newRow("memo") << "EditOBS";
    QTest::newRow("lookup combo") << "DBLFat";
    QTest::newRow("date edit") << "EDT_RECEB";
}

void TestKinds::dataBoundInputsChangeNothing()
{
    QFETCH(QString, name);
    Fixture &f = *m_fixture;
    QWidget *input = f.find(name);
    const QString before = textOf(input);
    // The clipboard holds text, so Ctrl+V would have something to insert.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.focused(), name);
    // Typing, paste, Return, Backspace, Delete, cut, Up and T are all tried; none may change the
    // text, move the focus or open a popup.
    f.type(QStringLiteral("abc 12"));
    f.key(Qt::Key_V, Qt::ControlModifier);
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Backspace);
    f.key(Qt::Key_Delete);
    f.key(Qt::Key_X, Qt::ControlModifier);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_T);
    QCOMPARE(textOf(input), before);
    QCOMPARE(f.focused(), name);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestKinds::maskEditShowsItsEmptyMaskAndLeavesSilently()
{
    Fixture &f = *m_fixture;
    auto *edit = f.find<QLineEdit>(QStringLiteral("EDataJuros"));
    // Before any focus the empty mask shows its underscores.
    QCOMPARE(edit->displayText(), QStringLiteral("__/__/____"));
    f.focus(QStringLiteral("EDataJuros"));
    edit->home(false);
    f.type(QStringLiteral("3"));
    // Tab leaves the half-filled mask as typed, with no message box, and moves to the next stop.
    f.key(Qt::Key_Tab);
    QCOMPARE(f.focused(), QStringLiteral("EJuros"));
    QCOMPARE(edit->displayText(), QStringLiteral("3_/__/____"));
    QVERIFY(f.boxes().empty());
}

void TestKinds::dateEditCompletesAndChecksOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("invalid");
    // Day and month only take the year of the fixed date, 2024; two year digits 31 give 2031.
    QTest::newRow("day and month: this year") << "1508" << "15/08/2024" << false;
    QTest::newRow("two year digits") << "150831" << "15/08/2031" << false;
    // A lone digit cannot be completed into a date, so it stays as typed with the rest empty and
    // counts as invalid.
    QTest::newRow("one day digit") << "3" << "3 /  /2024" << true;
    // April has 30 days and February 2024 has 29, so both dates are refused.
    QTest::newRow("31 of a 30-day month") << "3104" << "31/04/2024" << true;
    QTest::newRow("31 February, full year") << "31022024" << "31/02/2024" << true;
    // An empty date is valid: leaving it raises nothing.
    QTest::newRow("nothing typed") << "" << "  /  /    " << false;
}

void TestKinds::dateEditCompletesAndChecksOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, invalid);
    Fixture &f = *m_fixture;
    auto *edit = f.find<DateEdit>(QStringLiteral("EDataInicial"));
    // The date edit shows spaces in its empty places, where the mask edit showed underscores.
    QCOMPARE(edit->displayText(), QStringLiteral("  /  /    "));
    f.focus(QStringLiteral("EDataInicial"));
    edit->home(false);
    f.type(typed);
    f.key(Qt::Key_Tab);
    QCOMPARE(edit->displayText(), shown);
    // An invalid date keeps the focus in the edit; a valid or empty one lets Tab move on.
    QCOMPARE(f.focused(), invalid ? QStringLiteral("EDataInicial") : QStringLiteral("CbTipoData"));
    QCOMPARE(f.boxes().size(), size_t(invalid ? 1 : 0));
    if (invalid) {
        // The box carries the application title and a fixed text.
        QCOMPARE(f.boxes().front().title, f.title());
        QCOMPARE(f.boxes().front().text, QStringLiteral("Invalid date."));
        // Still invalid: leaving again raises again; with a mouse click just the same.
        QTest::mouseClick(f.find(QStringLiteral("ENota")), Qt::LeftButton);
        QCOMPARE(f.focused(), QStringLiteral("EDataInicial"));
        QCOMPARE(f.boxes().size(), size_t(2));
    }
}

void TestKinds::dateEditSteps_data()
{
    // In dd/mm/yyyy the day is at 0 to 2, the month at 3 to 5 and the year at 6 to 10, so each
    // caret position picks the part that is stepped.
    QTest::addColumn<QDate>("start");  // invalid: empty
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("selected");
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    // The stepped part stays selected afterwards; the last column is its text.
    QTest::newRow("Up in the month") << QDate(2000, 1, 1) << 3 << int(Qt::Key_Up) << none << "01/02/2000" << "02";
    // The caret right after the day still steps the day: 31 January plus one day is 1 February.
    QTest::newRow("Up after the day") << QDate(2000, 1, 31) << 2 << int(Qt::Key_Up) << none << "01/02/2000" << "01";
    // 31 January with the month raised is cut to 29 February, as 2024 is a leap year; 29 February
    // 2024 with the year raised is cut to 28 February 2025.
    QTest::newRow("month cut to February") << QDate(2024, 1, 31) << 4 << int(Qt::Key_Up) << none << "29/02/2024" << "02";
    QTest::newRow("29 February, next year") << QDate(2024, 2, 29) << 8 << int(Qt::Key_Up) << none << "28/02/2025" << "2025";
    QTest::newRow("pad plus") << QDate(2000, 1, 1) << 0 << int(Qt::Key_Plus) << keypad << "02/01/2000" << "02";
    // Stepping the day below 1 January 2000 crosses into 31 December 1999.
    QTest::newRow("pad minus") << QDate(2000, 1, 1) << 0 << int(Qt::Key_Minus) << keypad << "31/12/1999" << "31";
    QTest::newRow("Down in the year") << QDate(2000, 1, 1) << 10 << int(Qt::Key_Down) << none << "01/01/1999" << "1999";
    // On an empty date Up gives tomorrow and pad minus gives yesterday, counted from the fixed 17
    // May 2024.
    QTest::newRow("empty, Up: tomorrow") << QDate() << 0 << int(Qt::Key_Up) << none << "18/05/2024" << "18";
    QTest::newRow("empty, pad minus: yesterday") << QDate() << 0 << int(Qt::Key_Minus) << keypad << "16/05/2024" << "16";
    // T, with or without Shift, sets today and selects nothing.
    QTest::newRow("T: today") << QDate(2000, 1, 1) << 0 << int(Qt::Key_T) << none << "17/05/2024" << "";
    QTest::newRow("Shift+T: today") << QDate() << 0 << int(Qt::Key_T) << int(Qt::ShiftModifier) << "17/05/2024" << "";
    // Plus and minus typed without the keypad modifier neither step nor insert.
    QTest::newRow("typed plus not inserted") << QDate(2000, 1, 1) << 0 << int(Qt::Key_Plus) << none << "01/01/2000" << "";
    QTest::newRow("typed minus not inserted") << QDate() << 0 << int(Qt::Key_Minus) << none << "  /  /    " << "";
}

void TestKinds::dateEditSteps()
{
    QFETCH(QDate, start);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    Fixture &f = *m_fixture;
    auto *edit = f.find<DateEdit>(QStringLiteral("EDataInicial"));
    // An invalid QDate empties the edit.
    edit->setDate(start);
    f.focus(QStringLiteral("EDataInicial"));
    // The caret is placed after the focus call, so focusing cannot move it.
    edit->setCursorPosition(caret);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->displayText(), shown);
    QCOMPARE(edit->selectedText(), selected);
}

void TestKinds::dateEditCalendar()
{
    Fixture &f = *m_fixture;
    auto *edit = f.find<DateEdit>(QStringLiteral("EDataFinal"));
    QCOMPARE(edit->date(), QDate(2000, 1, 1));
    f.focus(QStringLiteral("EDataFinal"));

    // The wheel steps the part under the caret, forward raising it.
    edit->setCursorPosition(0);
    // One notch, 120 in angle units, forward; with the caret at 0 it raises the day from 1 to 2.
    QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &wheel);
    QCOMPARE(edit->displayText(), QStringLiteral("02/01/2000"));

    QTest::mouseClick(edit->dropDownButton(), Qt::LeftButton);
    QWidget *calendar = edit->calendarPopup();
    QVERIFY(calendar && calendar->isVisible());
    // The calendar ignores the typed digit, and Down moves a week: 2 January plus 7 days is 9
    // January.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);     // typing is no way into the calendar
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // a week later, within the calendar
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return closes the calendar, sets the chosen date and hands the focus back to the edit, with
    // no message box.
    QVERIFY(!calendar->isVisible());
    QCOMPARE(edit->date(), QDate(2000, 1, 9));
    QCOMPARE(f.focused(), QStringLiteral("EDataFinal"));
    QVERIFY(f.boxes().empty());

    auto *bound = f.find<DateEdit>(QStringLiteral("EDT_RECEB"));
    // A data-bound date edit opens no calendar and stays empty.
    QTest::mouseClick(bound->dropDownButton(), Qt::LeftButton);
    QVERIFY(!bound->calendarPopup());
    QCOMPARE(bound->displayText(), QStringLiteral("  /  /    "));
}

void TestKinds::lookupComboOpensNoList()
{
    Fixture &f = *m_fixture;
    auto *combo = f.find<DbLookupCombo>(QStringLiteral("DBLFat"));
    // Neither Alt+Down nor F4 may open the list.
    QTest::mouseClick(combo, Qt::LeftButton);
    f.key(Qt::Key_Down, Qt::AltModifier);
    f.key(Qt::Key_F4);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!combo->view()->isVisible());
    // Settings of the lookup combo are read back as stored.
    QCOMPARE(combo->dropDownWidth(), 300);
    QCOMPARE(combo->keyField(), QStringLiteral("ID_CODIGO"));
    QCOMPARE(combo->effectiveSkinSection(), QStringLiteral("COMBOBOX"));
}

void TestKinds::comboBoxesPickItems()
{
    Fixture &f = *m_fixture;
    auto *tipo = f.find<ComboBox>(QStringLiteral("CbTipoData"));
    auto *comissao = f.find<ComboBox>(QStringLiteral("CBComissao"));
    // CbTipoData starts with no item chosen; CBComissao starts on "Todas".
    QCOMPARE(tipo->currentIndex(), -1);
    QCOMPARE(comissao->currentText(), QStringLiteral("Todas"));
    f.focus(QStringLiteral("CbTipoData"));
    // Down picks the first item.
    f.key(Qt::Key_Down);
    QCOMPARE(tipo->currentText(), QStringLiteral("Emissão"));
    // The letter picks "Recebimento", the item starting with r, since the box is not editable.
    f.type(QStringLiteral("r"));  // a drop-down list takes no free text: the letter picks an item
    QCOMPARE(tipo->currentText(), QStringLiteral("Recebimento"));
    QVERIFY(!tipo->isEditable());
    // The list opens on Alt+Down with its rows at the stored height; a click takes the row under it.
    f.key(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = tipo->view();
    QVERIFY(list->isVisible());
    const QRect row = list->visualRect(tipo->model()->index(0, 0));
    // Each row of the open list is 15 pixels high, the stored item height.
    QCOMPARE(row.height(), 15);
    // A click on the row's centre closes the list and picks that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(!list->isVisible());
    QCOMPARE(tipo->currentText(), QStringLiteral("Emissão"));
}

void TestKinds::choicesExcludeEachOther()
{
    Fixture &f = *m_fixture;
    auto *group = f.find<RadioGroup>(QStringLiteral("Sit"));
    // Sit starts on its second item.
    QCOMPARE(group->itemIndex(), 1);
    QRadioButton *todas = group->buttons()[2];
    QTest::mouseClick(todas, Qt::LeftButton);
    // A second click on the checked item leaves it checked.
    QTest::mouseClick(todas, Qt::LeftButton);
    QCOMPARE(group->itemIndex(), 2);
    QCOMPARE(f.focused(), QStringLiteral("Sit"));
    // Out of the group and back in: the stop inside the group is its checked button, not its first
    // one.
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    f.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), todas);  // the group's stop is its selected item

    auto *movimento = f.find<QRadioButton>(QStringLiteral("RMovimento"));
    auto *pagamento = f.find<QRadioButton>(QStringLiteral("RPagamento"));
    // The two separate radio buttons still exclude each other: checking RPagamento unchecks
    // RMovimento.
    QTest::mouseClick(movimento, Qt::LeftButton);
    QTest::mouseClick(pagamento, Qt::LeftButton);
    QVERIFY(!movimento->isChecked());
    QVERIFY(pagamento->isChecked());

    auto *check = f.find<CheckBox>(QStringLiteral("CDescontadas"));
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    // The check box keeps the focus after its click, so Space toggles it back.
    f.key(Qt::Key_Space);
    QVERIFY(!check->isChecked());
}

void TestKinds::buttonsCarryNoCommand()
{
    Fixture &f = *m_fixture;
    auto *fechar = f.find<ImageButton>(QStringLiteral("BtFechar"));
    QSignalSpy clicked(fechar, &QAbstractButton::clicked);
    // The click sets the window's modal result to 5, and the window stays visible.
    QTest::mouseClick(fechar, Qt::LeftButton);
    QCOMPARE(f.window()->modalResult(), 5);
    // The mouse click left the focus on BtFechar, so Space and Return click it too: three clicks
    // in all.
    f.key(Qt::Key_Space);
    f.key(Qt::Key_Return);
    QCOMPARE(clicked.count(), 3);
    QVERIFY(f.window()->isVisible());

    auto *confirma = f.find<ImageButton>(QStringLiteral("BtConfirma"));
    QSignalSpy disabledClicks(confirma, &QAbstractButton::clicked);
    // A disabled button gives no click.
    QTest::mouseClick(confirma, Qt::LeftButton);
    QCOMPARE(disabledClicks.count(), 0);

    // A flat button clicks but never takes the focus.
    auto *abrir = f.find<QAbstractButton>(QStringLiteral("BtAbrir"));
    QSignalSpy flatClicks(abrir, &QAbstractButton::clicked);
    QTest::mouseClick(abrir, Qt::LeftButton);
    QCOMPARE(flatClicks.count(), 1);
    QCOMPARE(f.focused(), QStringLiteral("BtFechar"));
    // Docked to the right: the full height inside the bar's border and bevel, flush with its edge.
    QCOMPARE(abrir->geometry(), QRect(752 - 4 - 83, 4, 83, 43 - 8));
}

void TestKinds::noToolTipIsEverShown()
{
    Fixture &f = *m_fixture;
    QWidget *vendedor = f.find(QStringLiteral("EVendedor"));
    // A tooltip text is set first, so a missing tooltip cannot be put down to missing text.
    vendedor->setToolTip(QStringLiteral("'99999'para todos os Clientes"));
    // Sent straight to the edit as the tooltip request the window system would make.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), vendedor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(vendedor, &help);
    QVERIFY(!QToolTip::isVisible());
}

void TestKinds::navigatorButtonsShareTheWidthAndStayDisabled()
{
    Fixture &f = *m_fixture;
    auto *navigator = f.find<DbNavigator>(QStringLiteral("Nav"));
    QStringList visible;
    int right = 0;
    // Every button must be disabled, hidden ones included; only visible buttons take part in the
    // width check.
    for (QAbstractButton *button : navigator->buttons()) {
        QVERIFY(!button->isEnabled());
        if (button->isHidden())
            continue;
        visible.append(button->objectName());
        // Visible buttons follow one another without gaps from x = 0.
        QCOMPARE(button->x(), right);
        QVERIFY(button->width() == 21);  // 84 pixels shared by four
        right += button->width();
    }
    QCOMPARE(visible, QStringList({"First", "Prior", "Next", "Last"}));
    // Four buttons of 21 pixels end at 84, the navigator's full width.
    QCOMPARE(right, navigator->width());
}

void TestKinds::panelDockedToASideFitsItsWidth()
{
    // Its shape ends at 124, inside a 2-pixel border; docking alone sets its height.
    Fixture &f = *m_fixture;
    // PEscondido is a hidden container, so its layout is run directly before the child's geometry
    // is read.
    forms::layoutNow(f.find<QWidget>(QStringLiteral("PEscondido")));
    QCOMPARE(f.find<QWidget>(QStringLiteral("PAjustado"))->geometry(), QRect(1, 1, 126, 39));
}

void TestKinds::gridShowsTitlesOverOneEmptyRow()
{
    Fixture &f = *m_fixture;
    // The grid sits on the PagGrade page, which is made active first.
    f.find<PageControl>(QStringLiteral("PageControl1"))->setActivePage(f.find<TabSheet>(QStringLiteral("PagGrade")));
    auto *grid = f.find<DbGrid>(QStringLiteral("DBGrid1"));
    QStringList titles;
    QList<int> widths;
    for (const QVariant &column : grid->displayColumns()) {
        const QVariantMap map = column.toMap();
        // Hidden columns stay in the list, marked with " (hidden)" here.
        titles.append(map.value(QStringLiteral("title")).toString() + (map.value(QStringLiteral("visible")).toBool() ? "" : " (hidden)"));
        widths.append(map.value(QStringLiteral("width")).toInt());
    }
    QCOMPARE(titles, QStringList({"Sel.", "Documento", "Data Venc.", "Data Pagamento", "Valor Duplic.",
                                  "Cliente Vinculado (hidden)", "tipo", "Aberto com Juros e Multa",
                                  "Forma de Pagamento", "Nosso Número", "Linha Digitável"}));
    QCOMPARE(widths, QList<int>({21, 63, 84, 64, 80, 64, 64, 132, 146, 139, 177}));
    // With no data the grid still shows one empty row.
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->verticalHeader()->width(), DbGrid::kIndicatorWidth);
    QVERIFY(grid->horizontalScrollBar()->maximum() > 0);  // wider than the grid: it scrolls
    // The hidden column takes no space: "tipo" follows "Valor Duplic." directly.
    const QHeaderView *header = grid->horizontalHeader();
    // Section 5, the hidden column, takes no space.
    QCOMPARE(header->sectionViewportPosition(6), header->sectionViewportPosition(4) + header->sectionSize(4));
    // Only the horizontal part of the alignment is compared.
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignLeft));
}

void TestKinds::gridKeys_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("editorOpens");
    QTest::addColumn<QString>("clicked");
    const int none = Qt::NoModifier;
    // Both grids must answer the same navigation keys the same way.
    for (const char *grid : {"DBGrid1", "GLanca"}) {
        const QByteArray name(grid);
        QTest::newRow(name + " Tab") << grid << int(Qt::Key_Tab) << none << false << "";
        // Shift+Tab arrives as Key_Backtab with the Shift modifier.
        QTest::newRow(name + " Shift+Tab") << grid << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << "";
        QTest::newRow(name + " Ctrl+Tab") << grid << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false << "";
        QTest::newRow(name + " Ctrl+Shift+Tab") << grid << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                << false << "";
        QTest::newRow(name + " Right") << grid << int(Qt::Key_Right) << none << false << "";
        QTest::newRow(name + " Page Down") << grid << int(Qt::Key_PageDown) << none << false << "";
        QTest::newRow(name + " Alt+V") << grid << int(Qt::Key_V) << int(Qt::AltModifier) << false << "BtVoltar";
    }
    // Enter opens an editor only in GLanca; plain V clicks BtVoltar only in DBGrid1.
    QTest::newRow("without editing: Enter does nothing") << "DBGrid1" << int(Qt::Key_Return) << none << false << "";
    QTest::newRow("with editing: Enter opens the editor") << "GLanca" << int(Qt::Key_Return) << none << true << "";
    QTest::newRow("without editing: a letter is an accelerator") << "DBGrid1" << int(Qt::Key_V) << none << false << "BtVoltar";
    QTest::newRow("with editing: a letter is not") << "GLanca" << int(Qt::Key_V) << none << false << "";
}

void TestKinds::gridKeys()
{
    QFETCH(QString, grid);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, editorOpens);
    QFETCH(QString, clicked);
    Fixture &f = *m_fixture;
    auto *pages = f.find<PageControl>(QStringLiteral("PageControl1"));
    pages->setActivePage(f.find<TabSheet>(QStringLiteral("PagGrade")));
    auto *view = f.find<DbGrid>(grid);
    // Clicks at x = 30 in the viewport; the first column, "Sel.", is 21 pixels wide, so the click
    // lands in the second column of the first row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
    QCOMPARE(f.focused(), grid);
    // Current cell and scroll position are recorded, so it can be checked that the key moved
    // neither.
    const QModelIndex current = view->currentIndex();
    const int scrolled = view->horizontalScrollBar()->value();
    QSignalSpy clicks(f.find<QAbstractButton>(QStringLiteral("BtVoltar")), &QAbstractButton::clicked);

    f.key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks.count(), clicked.isEmpty() ? 0 : 1);
    QCOMPARE(f.focused(), grid);
    QCOMPARE(pages->activePage()->objectName(), QStringLiteral("PagGrade"));
    // No key here moves the cell, leaves the page, scrolls or takes the focus out of the grid.
    QCOMPARE(view->currentIndex(), current);
    QCOMPARE(view->horizontalScrollBar()->value(), scrolled);
    QCOMPARE(view->editorOpen(), editorOpens);

    // The mouse takes the focus out.
    QTest::mouseClick(f.find(QStringLiteral("EFiltro")), Qt::LeftButton);
    QCOMPARE(f.focused(), QStringLiteral("EFiltro"));
}

void TestKinds::gridEditorRefusesTyping()
{
    Fixture &f = *m_fixture;
    f.find<PageControl>(QStringLiteral("PageControl1"))->setActivePage(f.find<TabSheet>(QStringLiteral("PagGrade")));
    auto *grid = f.find<DbGrid>(QStringLiteral("GLanca"));
    // Counts each refused input while the editor is open.
    QSignalSpy refused(grid, &DbGrid::inputRefused);
    f.focus(QStringLiteral("GLanca"));
    f.key(Qt::Key_Return);
    QVERIFY(grid->editorOpen());
    QCOMPARE(QApplication::focusWidget(), grid->editor());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    f.type(QStringLiteral("a1 "));
    // Typing and a paste are tried, then Tab; the test expects three refusals for this sequence,
    // an empty editor and the focus still in the editor.
    f.key(Qt::Key_V, Qt::ControlModifier);
    f.key(Qt::Key_Tab);
    QCOMPARE(refused.count(), 3);
    QCOMPARE(grid->editor()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), grid->editor());
    // Return closes the editor and hands the focus back to the grid.
    f.key(Qt::Key_Return);
    QVERIFY(!grid->editorOpen());
    QCOMPARE(QApplication::focusWidget(), grid);
}

void TestKinds::gridColumnsResizeAndMoveByTheirTitles()
{
    Fixture &f = *m_fixture;
    f.find<PageControl>(QStringLiteral("PageControl1"))->setActivePage(f.find<TabSheet>(QStringLiteral("PagGrade")));
    auto *grid = f.find<DbGrid>(QStringLiteral("DBGrid1"));
    QHeaderView *header = grid->horizontalHeader();
    QWidget *titles = header->viewport();
    // Reads the current order of the first three fields, not titles, from the columns the grid
    // shows.
    auto titleOrder = [grid] {
        QStringList fields;
        for (const QVariant &column : grid->displayColumns())
            fields.append(column.toMap().value(QStringLiteral("field")).toString());
        return fields.mid(0, 3);
    };
    // Half the header's height, within the title row.
    const int y = header->height() / 2;

    // Drag "Sel." to the right of "Documento".
    const int selCentre = header->sectionViewportPosition(0) + header->sectionSize(0) / 2;
    const int documentoEnd = header->sectionViewportPosition(1) + header->sectionSize(1) - 3;
    QTest::mousePress(titles, Qt::LeftButton, {}, QPoint(selCentre, y));
    // The first 10-pixel move turns the press into a drag before the long move.
    QTest::mouseMove(titles, QPoint(selCentre + 10, y));
    QTest::mouseMove(titles, QPoint(documentoEnd, y));
    QTest::mouseRelease(titles, Qt::LeftButton, {}, QPoint(documentoEnd, y));
    QCOMPARE(titleOrder(), QStringList({"Num_Nota", "SEL", "DT_Venc"}));

    // Drag the border after "Data Venc." 20 pixels to the right.
    const int border = header->sectionViewportPosition(2) + header->sectionSize(2) - 1;
    QTest::mousePress(titles, Qt::LeftButton, {}, QPoint(border, y));
    QTest::mouseMove(titles, QPoint(border + 10, y));
    QTest::mouseMove(titles, QPoint(border + 20, y));
    QTest::mouseRelease(titles, Qt::LeftButton, {}, QPoint(border + 20, y));
    // The border moved 20 pixels, so the width goes from 84 to 104.
    QCOMPARE(grid->displayColumns()[2].toMap().value(QStringLiteral("width")).toInt(), 84 + 20);
}

void TestKinds::settingMistakesAreLoadErrors_data()
{
    // One component of the kind, with one setting line; the error names that line and column.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown setting") << "Panel" << "Widht = 3" << 5 << "Panel has no setting Widht";
    // Settings are matched with their exact names, so the lower-case Qt property name is refused.
    QTest::newRow("lower-case Qt property") << "Panel" << "enabled = true" << 5 << "Panel has no setting enabled";
    QTest::newRow("integer") << "Panel" << "Left = \"a\"" << 12 << "Left: expected an integer, found";
    QTest::newRow("boolean") << "Panel" << "Visible = 1" << 15 << "Visible: expected true or false";
    QTest::newRow("colour name") << "Panel" << "Color = clNavy" << 13 << "Color: unknown colour clNavy";
    QTest::newRow("font style") << "Panel" << "Font = \"Tahoma\", 8, Heavy" << 12 << "Font: unknown font style Heavy";
    QTest::newRow("text") << "Panel" << "SkinSection = 3" << 19 << "SkinSection: expected a string";
    QTest::newRow("align") << "Panel" << "Align = Middle" << 13 << "Align: expected None, Top, Bottom, Left, Right or Client";
    QTest::newRow("anchor in a list") << "Panel" << "Anchors = (Left, Middle)" << 15
                                      << "Anchors: expected anchors among Left, Top, Right, Bottom, found the identifier Middle";
    QTest::newRow("enumeration") << "Panel" << "BevelOuter = Deep" << 18 << "BevelOuter: expected one of";
    QTest::newRow("grid: misspelled setting") << "DbGrid" << "Columns = < item FieldName = \"A\" Widht = 3 end >" << 15
                                              << "Columns: item 0: Widht: an item has no such setting";
    QTest::newRow("grid: no field") << "DbGrid" << "Columns = < item Title = \"A\" end >" << 15 << "item 0: FieldName: missing";
    QTest::newRow("grid: alignment") << "DbGrid" << "Columns = < item FieldName = \"A\" Alignment = Middle end >" << 15
                                     << "expected LeftJustify, RightJustify or Center";
    QTest::newRow("grid: width") << "DbGrid" << "Columns = < item FieldName = \"A\" Width = \"wide\" end >" << 15
                                 << "item 0: Width: expected an integer";
    QTest::newRow("grid: font") << "DbGrid" << "Columns = < item FieldName = \"A\" Font = \"Arial\", 9, Heavy end >" << 15
                                << "unknown font style Heavy";
    // The SkinManager rows check item lists, so the column is that of the < after "InternalSkins =
    // " or "ForeignControls = ".
    QTest::newRow("internal skin: no file") << "SkinManager" << "InternalSkins = < item Name = \"A\" Version = 15.0 end >" << 21
                                            << "InternalSkins: item 0: FileName: missing";
    QTest::newRow("internal skin: version") << "SkinManager"
                                            << "InternalSkins = < item Name = \"A\" Version = \"new\" FileName = \"a.asz\" end >"
                                            << 21 << "InternalSkins: item 0: Version: expected a number";
    QTest::newRow("internal skin: misspelled") << "SkinManager"
                                               << "InternalSkins = < item Name = \"A\" FileName = \"a.asz\" Autor = \"B\" end >"
                                               << 21 << "InternalSkins: item 0: Autor: an item has no such setting";
    QTest::newRow("foreign controls: category") << "SkinManager"
                                                << "ForeignControls = < item Category = \"Buttons\" Classes = \"QPushButton\" end >"
                                                << 23 << "ForeignControls: item 0: Category: expected Edits, PushButtons,";
    QTest::newRow("foreign controls: no classes") << "SkinManager"
                                                  << "ForeignControls = < item Category = \"Edits\" end >" << 23
                                                  << "ForeignControls: item 0: Classes: missing";
}

void TestKinds::settingMistakesAreLoadErrors()
{
    QFETCH(QString, kind);
    QFETCH(QString, setting);
    QFETCH(int, column);
    QFETCH(QString, problem);
    forms::DefinitionReader reader;
    const auto node = reader.readText(QStringLiteral("object W: Window\n  object C: %1\n    %2\n  end\nend").arg(kind, setting),
                                      QStringLiteral("f.form"));
    QVERIFY(node);
    forms::WaitingReferences waiting;
    forms::Builder builder(app::standardKinds(), waiting);
    Window window;
    // Building must fail; only the first error is checked.
    QVERIFY(!builder.build(*node, &window));
    const QString error = builder.errors().front().toString();
    QVERIFY2(error.contains(problem), qPrintable(error));
    // The error begins with file, line and column, so it points at the mistake in the source.
    QVERIFY2(error.startsWith(QStringLiteral("f.form:3:%1:").arg(column)), qPrintable(error));
}

void TestKinds::multiLineTabsKeepTheActiveRowByThePage()
{
    Fixture &f = *m_fixture;
    f.find<PageControl>(QStringLiteral("PageControl1"))->setActivePage(f.find<TabSheet>(QStringLiteral("PagAbas")));
    auto *pages = f.find<PageControl>(QStringLiteral("PagDados"));
    // The strip is a PageTabBar, whose tab rectangles can be read back.
    auto *strip = static_cast<PageTabBar *>(pages->tabBar());
    const int rowHeight = PageControl::kStripHeight;
    // The strip is at least two rows high.
    QVERIFY(strip->height() >= 2 * rowHeight);  // six tabs do not fit in 300 pixels
    // The page area starts right below the strip, whatever its height.
    QCOMPARE(pages->pageArea().top(), strip->height());

    QFont bold = strip->font();
    bold.setBold(true);
    QList<QRect> rects = strip->tabRects(strip->width());
    // The third tab's width is its caption measured in bold, mnemonics applied, plus 2 * (4 + 1).
    QCOMPARE(rects[2].width(), QFontMetrics(bold).size(Qt::TextShowMnemonic, QStringLiteral("Fatura")).width() + 2 * (4 + 1));
    // Tab 0 is active, and its row is the one next to the page.
    QCOMPARE(rects[0].bottom() + 1, strip->height());  // the active tab's row is next to the page
    // The index of the first tab in the top row, which is not the active row.
    const int topRowTab = int(std::find_if(rects.begin(), rects.end(), [](const QRect &r) { return r.top() == 0; })
                              - rects.begin());

    // Clicking that tab makes its page active and visible.
    QTest::mouseClick(strip, Qt::LeftButton, {}, rects[topRowTab].center());
    QCOMPARE(pages->activePage(), pages->pages()[topRowTab]);
    QVERIFY(pages->pages()[topRowTab]->isVisible());
    rects = strip->tabRects(strip->width());
    // The newly active tab's row has moved to the bottom, next to the page.
    QCOMPARE(rects[topRowTab].bottom() + 1, strip->height());
}

void TestKinds::disabledLabelBlendsTowardsItsContainer()
{
    Fixture &f = *m_fixture;
    const auto *enabled = f.find<Label>(QStringLiteral("LNota"));
    const auto *disabled = f.find<Label>(QStringLiteral("LNumNota"));
    const QColor text = enabled->textColour();
    const QColor back = disabled->parentWidget()->palette().color(QPalette::Window);
    QCOMPARE(text, QColor(Qt::black));
    // Each channel is the integer mean of black and the container's background; a background
    // channel of 240 gives (0 + 240) / 2 = 120.
    QCOMPARE(disabled->textColour(), QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                                            (text.blue() + back.blue()) / 2));
}

void TestKinds::paintsEveryPage()
{
    // Each reachable page, painted as shown, goes to kinds-<page>.png beside the test for a look.
    Fixture &f = *m_fixture;
    auto *pages = f.find<PageControl>(QStringLiteral("PageControl1"));
    for (TabSheet *page : pages->pages()) {
        // Pages whose tab is hidden are not reachable and are skipped.
        if (!page->tabVisible())
            continue;
        pages->setActivePage(page);
        // Each page is made active, then the whole window is grabbed, so the image shows the page
        // as the window would show it.
        const QImage image = f.window()->grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/kinds-") + page->objectName()
                           + QStringLiteral(".png")));
    }
}

QTEST_MAIN(TestKinds)
#include "tst_kinds.moc"
