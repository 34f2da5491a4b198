// How the window reads to assistive tools: the naming rule on a table of layouts, names given only
// once assistive tools ask, and the accessible tree of the real window on its three reachable pages
// (every showing input named, nothing hidden showing, truthful states, read-only inputs readable but
// not editable).

#include "forms/accessiblenames.h"
#include "forms/controls/label.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/tabsheet.h"
#include "support/startedwindowtest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using forms::LayoutInput;
using forms::LayoutLabel;

// Registered so that the layout vectors can be QtTest data columns.
Q_DECLARE_METATYPE(std::vector<LayoutLabel>)
Q_DECLARE_METATYPE(std::vector<LayoutInput>)

namespace {

LayoutLabel label(const QString &caption, QRect rect, int focusLink = -1, bool linkHidden = false)
{
    // Every label lies in container 0; a focusLink of -1 means no focus link, any other value is
    // the index of the linked input.
    return {0, rect, caption, focusLink, linkHidden};
}

LayoutInput input(QRect rect, int container = 0)
{
    // Each input carries "own" as its fallback name, so an expected "own" means that no label
    // named it.
    return {container, rect, QStringLiteral("own")};
}

bool showing(const QAccessibleInterface *iface)
{
    const QAccessible::State state = iface->state();
    // An interface counts as showing only when it is neither invisible nor offscreen.
    return !state.invisible && !state.offscreen;
}

bool isInput(const QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Table:
        return true;
    default:
        // Radio groups are matched by class name, since their role is none of those listed above.
        return iface->object() && iface->object()->inherits("forms::RadioGroup");
    }
}

/// What a screen reader meets on the shown window: its showing interfaces, parents before children.
void collectShowing(QAccessibleInterface *iface, QList<QAccessibleInterface *> &found)
{
    // A hidden interface hides its whole subtree: its children are not visited.
    if (!showing(iface))
        return;
    found.append(iface);
    if (iface->role() == QAccessible::Table)
        return;  // cells: no inputs of their own
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface *child = iface->child(i))
            collectShowing(child, found);
}

QString describe(const QAccessibleInterface *iface)
{
    // Used in failure messages: the object name (or "-" when there is no object) and the numeric
    // role.
    return QStringLiteral("%1 (role %2)").arg(iface->object() ? iface->object()->objectName() : QStringLiteral("-")).arg(int(iface->role()));
}

} // namespace

class TestAccessibility : public testing::StartedWindowTest {
    Q_OBJECT
private slots:
    void namesByLayout_data();
    void namesByLayout();
    void readableCaption_data();
    void readableCaption();
    void readableIdentifier_data();
    void readableIdentifier();

    // QtTest runs slots in declaration order; this one must come before every test that activates
    // accessibility, which stays active for the rest of the process.
    void namesWaitForAssistiveTools();
    void everyPageReadsAsItIsSeen();
    void namesAsAScreenReaderReadsThem_data();
    void namesAsAScreenReaderReadsThem();
    void statesAreTruthful();
    void readOnlyInputsAreReadableButNotEditable_data();
    void readOnlyInputsAreReadableButNotEditable();
    void maskedEditsReadWhatWasEntered();
    void editingThroughAssistiveToolsFollowsTheInputRules();
    void aNameIsNoFocusLink();

private:
    // Untyped lookup by object name in the started window.
    QWidget *find(const QString &name) const { return m_started->find(name); }
    /// The interface a screen reader reads @p name through: accessibility is active by then.
    QAccessibleInterface *accessible(const QString &name) const { return accessible(find(name)); }
    static QAccessibleInterface *accessible(QObject *object)
    {
        // Activated before querying, so the interface sees the names that are given only once
        // assistive tools are active.
        QAccessible::setActive(true);
        return QAccessible::queryAccessibleInterface(object);
    }
};

void TestAccessibility::namesByLayout_data()
{
    QTest::addColumn<std::vector<LayoutLabel>>("labels");
    QTest::addColumn<std::vector<LayoutInput>>("inputs");
    QTest::addColumn<QStringList>("names");
    // The input spans x 10–90 and y 15–36; each row below moves a label or an input against it.
    const QRect field(10, 15, 80, 21);
    const QString a = QStringLiteral("Cliente");
    // The label ends at y 15, the input's top, and shares its columns.
    QTest::newRow("label above") << std::vector{label(a, {10, 2, 40, 13})} << std::vector{input(field)} << QStringList{a};
    // The label's bottom at 17 overlaps the input's top by 2 pixels and still names it.
    QTest::newRow("above, reaching into the input") << std::vector{label(a, {10, 4, 40, 13})} << std::vector{input(field)}
                                                    << QStringList{a};
    // The label spans x 80–120 and shares columns 80–90 with the input.
    QTest::newRow("above, over part of the columns") << std::vector{label(a, {80, 2, 40, 13})} << std::vector{input(field)}
                                                     << QStringList{a};
    // The label starts at x 90, where the input ends: no shared column, so no name.
    QTest::newRow("above, beside the columns") << std::vector{label(a, {90, 2, 40, 13})} << std::vector{input(field)}
                                               << QStringList{"own"};
    // With the input moved down to y 22, the 7-pixel gap below the label's bottom at 15 is too
    // far.
    QTest::newRow("above, too far") << std::vector{label(a, {10, 2, 40, 13})} << std::vector{input({10, 22, 80, 21})}
                                    << QStringList{"own"};
    // The label ends at x 40 and the input starts at 64: a 24-pixel gap still counts as beside it
    // on the row.
    QTest::newRow("left on the row") << std::vector{label(a, {0, 19, 40, 13})} << std::vector{input({64, 15, 80, 21})}
                                     << QStringList{a};
    // One pixel more, a 25-pixel gap, and the label no longer names the input.
    QTest::newRow("left, too far") << std::vector{label(a, {0, 19, 40, 13})} << std::vector{input({65, 15, 80, 21})}
                                   << QStringList{"own"};
    // The label at y 38–51 lies below the input's y 15–36, so it is not on its row.
    QTest::newRow("left, on the row below") << std::vector{label(a, {0, 38, 40, 13})} << std::vector{input({50, 15, 80, 21})}
                                            << QStringList{"own"};
    // Both labels qualify; the one above wins over the one on the left.
    QTest::newRow("above before left")
        << std::vector{label(QStringLiteral("Esquerda"), {0, 19, 8, 13}), label(QStringLiteral("Acima"), {10, 2, 40, 13})}
        << std::vector{input(field)} << QStringList{"Acima"};
    // Label B at y 38–51 ends where the second input starts at 51, so each input takes the label
    // right above it.
    QTest::newRow("stacked rows: each its nearest")
        << std::vector{label(QStringLiteral("A"), {10, 2, 40, 13}), label(QStringLiteral("B"), {10, 38, 40, 13})}
        << std::vector{input(field), input({10, 51, 80, 21})} << QStringList{"A", "B"};
    // A focus link to input 0 beats a label in place, wherever the linked label stands.
    QTest::newRow("focus link first")
        << std::vector{label(QStringLiteral("Acima"), {10, 2, 40, 13}), label(QStringLiteral("Ligado"), {300, 300, 40, 13}, 0)}
        << std::vector{input(field)} << QStringList{"Ligado"};
    // The label stands above input 0 but links input 1, so input 0 keeps its own name.
    QTest::newRow("a linked label names no neighbour")
        << std::vector{label(QStringLiteral("Ligado"), {10, 2, 40, 13}, 1)}
        << std::vector{input(field), input({300, 300, 80, 21})} << QStringList{"own", "Ligado"};
    // With its linked input hidden, the label names both that input and its layout neighbour.
    QTest::newRow("linked to a hidden input: names its neighbour too")
        << std::vector{label(QStringLiteral("Ligado"), {10, 2, 40, 13}, 1, true)}
        << std::vector{input(field), input({300, 300, 80, 21})} << QStringList{"Ligado", "Ligado"};
    // The label is in container 0 and the input in container 1: layouts in different containers
    // never pair.
    QTest::newRow("another container") << std::vector{label(a, {10, 2, 40, 13})} << std::vector{input(field, 1)}
                                       << QStringList{"own"};
    QTest::newRow("empty caption") << std::vector{label(QString(), {10, 2, 40, 13})} << std::vector{input(field)}
                                   << QStringList{"own"};
    // The inputs span x 99–142, 142–328 and 328–348 edge to edge, so the label over the first
    // names the whole run.
    QTest::newRow("a caption over a code names its description")
        << std::vector{label(a, {99, 2, 34, 13})}
        << std::vector{input({99, 15, 43, 21}), input({142, 15, 186, 21}), input({328, 15, 20, 21})}
        << QStringList{a, a, a};
    // A 3-pixel gap between x 142 and 145 ends the run, so the second input keeps its own name.
    QTest::newRow("a gap ends the run") << std::vector{label(a, {99, 2, 34, 13})}
                                        << std::vector{input({99, 15, 43, 21}), input({145, 15, 186, 21})}
                                        << QStringList{a, "own"};
}

void TestAccessibility::namesByLayout()
{
    QFETCH(std::vector<LayoutLabel>, labels);
    QFETCH(std::vector<LayoutInput>, inputs);
    QFETCH(QStringList, names);
    // namesByLayout returns one name per input, in input order.
    QCOMPARE(forms::namesByLayout(labels, inputs), names);
}

void TestAccessibility::readableCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("accelerators");
    QTest::addColumn<QString>("read");
    // With accelerators on, a single '&' marks a key and is dropped, while '&&' reads as one '&'.
    QTest::newRow("accelerator") << "&Ok" << true << "Ok";
    QTest::newRow("ampersand") << "Sal&do && Juros" << true << "Saldo & Juros";
    // A space followed by a line break reads as one space, and a trailing space is trimmed.
    QTest::newRow("two lines") << "Estornar \nRemessa" << true << "Estornar Remessa";
    QTest::newRow("trailing space") << "Previsão de Juros (Taxas Mensais) " << true << "Previsão de Juros (Taxas Mensais)";
    // With accelerators off, '&' is kept as written.
    QTest::newRow("no accelerators") << "P&D" << false << "P&D";
}

void TestAccessibility::readableCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, accelerators);
    QFETCH(QString, read);
    QCOMPARE(forms::readableCaption(caption, accelerators), read);
}

void TestAccessibility::readableIdentifier_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("read");
    // Underscores, case changes and digit runs split the identifier into words; the first word is
    // capitalised and the rest are lower-cased.
    QTest::newRow("field") << "VL_DUP" << "Vl dup";
    QTest::newRow("mixed case") << "Num_Nota" << "Num nota";
    QTest::newRow("camel case and digit") << "vlrJrs1" << "Vlr jrs 1";
    QTest::newRow("empty") << "" << "";
}

void TestAccessibility::readableIdentifier()
{
    QFETCH(QString, identifier);
    QFETCH(QString, read);
    QCOMPARE(forms::readableIdentifier(identifier), read);
}

void TestAccessibility::namesWaitForAssistiveTools()
{
    // The first test here to start the window: nothing has asked for an interface yet, so no
    // input has its name; a screen reader starting makes accessibility active and names them all.
    QVERIFY(!QAccessible::isActive());
    // Names are still empty before activation, which shows they are given lazily.
    QVERIFY(find(QStringLiteral("EDocumento"))->accessibleName().isEmpty());
    QVERIFY(find(QStringLiteral("BtOk"))->accessibleName().isEmpty());
    // Activating accessibility alone is enough for the inputs to get their names.
    QAccessible::setActive(true);
    QCOMPARE(find(QStringLiteral("EDocumento"))->accessibleName(), QStringLiteral("Documento"));
    QCOMPARE(find(QStringLiteral("BtOk"))->accessibleName(), QStringLiteral("Ok"));
}

void TestAccessibility::everyPageReadsAsItIsSeen()
{
    auto *pages = m_started->find<forms::PageControl>(QStringLiteral("PageControl1"));
    // Querying through accessible() keeps accessibility active for all the checks below.
    QAccessibleInterface *window = accessible(m_started->window());
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Contas a Receber"));
    QCOMPARE(window->role(), QAccessible::Window);
    // The strip has the focus at start; Ctrl+Tab walks the shown pages.
    for (const QString &page : {QStringLiteral("PagConsulta"), QStringLiteral("sTabSheet1"), QStringLiteral("PagCadastro")}) {
        // Each pass checks the page currently shown; the Ctrl+Tab at the end of the loop moves to
        // the next one.
        QCOMPARE(pages->activePage()->objectName(), page);
        QList<QAccessibleInterface *> found;
        collectShowing(window, found);
        int inputs = 0;
        QStringList tabs;
        QStringList selected;
        for (QAccessibleInterface *iface : found) {
            // Showing only where a sighted user could see it.
            if (auto *widget = qobject_cast<QWidget *>(iface->object()))
                QVERIFY2(widget->isVisible(), qPrintable(page + QStringLiteral(": ") + describe(iface)));
            // Only the page tabs of the page control's own tab bar are gathered, not tabs found
            // elsewhere in the window.
            if (iface->role() == QAccessible::PageTab && iface->parent()->object() == pages->tabBar()) {
                tabs.append(iface->text(QAccessible::Name));
                if (iface->state().selected)
                    selected.append(iface->text(QAccessible::Name));
            }
            if (!isInput(iface))
                continue;
            ++inputs;
            const QString name = iface->text(QAccessible::Name);
            // An input's name must be readable text: non-empty, with no accelerator '&' and no
            // line break.
            QVERIFY2(!name.isEmpty() && !name.contains(u'&') && !name.contains(u'\n'), qPrintable(page + QStringLiteral(": ") + describe(iface)));
            // A combo box named by its current item would read the same text twice.
            if (iface->role() == QAccessible::ComboBox)
                QVERIFY2(name != iface->text(QAccessible::Value), qPrintable(page + QStringLiteral(": ") + describe(iface)));
        }
        // At least two inputs per page show that the page's own inputs were reached.
        QVERIFY2(inputs >= 2, qPrintable(page));
        // The hidden "Relatórios" tab is absent here because collectShowing skips invisible
        // interfaces.
        QCOMPARE(tabs, (QStringList{"Duplicatas", "Consulta", "Análise Gráfica"}));
        // Exactly one tab reads as selected: the one of the active page.
        QCOMPARE(selected, QStringList{pages->activePage()->caption()});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }
    // The hidden tab is there, in the strip's order, and says it is not showing.
    QAccessibleInterface *strip = accessible(pages->tabBar());
    // The hidden tab sits at index 2, between "Consulta" and "Análise Gráfica", keeping its place
    // in the strip's order.
    QCOMPARE(strip->child(2)->text(QAccessible::Name), QStringLiteral("Relatórios"));
    QVERIFY(strip->child(2)->state().invisible);
    QCOMPARE(strip->indexOfChild(strip->child(2)), 2);
    // The window's own "Juros" lies beneath the page control, which covers it whole.
    QVERIFY(find(QStringLiteral("Label75"))->isVisible());
    // The widget is visible, yet its interface reports offscreen because the page control covers
    // it.
    QVERIFY(accessible(QStringLiteral("Label75"))->state().offscreen);
}

void TestAccessibility::namesAsAScreenReaderReadsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("mask edit under its label") << "EDocumento" << "Documento";
    QTest::newRow("description beside its code") << "NCliente" << "Cliente";
    QTest::newRow("date edit") << "EDataInicial" << "Data Inicial";
    QTest::newRow("combo box showing an item") << "CBComissao" << "Comissões";
    QTest::newRow("lookup combo") << "DBLFat" << "Empresa Faturamento";
    QTest::newRow("edit in a group box") << "EJuros" << "Juros (%)";
    QTest::newRow("radio group") << "Sit" << "Situação";
    QTest::newRow("check box") << "CSemRemessa" << "Ocultar c/ Remessa";
    QTest::newRow("total") << "DBEdit23" << "Valor em Aberto";
    // A grid is named by its visible column titles, joined with ", ".
    QTest::newRow("result grid by its titles") << "DBGrid1" << "Sel., Documento, Empresa";
    QTest::newRow("button with an accelerator") << "BtOk" << "Ok";
    QTest::newRow("two-line button") << "BAbrirRemessa" << "Estornar Remessa";
    QTest::newRow("navigator button") << "Prior" << "Anterior";
    // The memo's label is linked to another control, yet the memo still takes its name from where
    // the label stands.
    QTest::newRow("memo under a label linked elsewhere") << "EditOBS" << "Observação";
    QTest::newRow("data-bound edit beside its code") << "DBEdit1" << "Cliente";
    QTest::newRow("registration lookup combo") << "DBLEmpresa" << "Empresa";
    QTest::newRow("analysis date") << "EAnaliseDataFinal" << "Data Final";
    QTest::newRow("group box") << "GroupBox1" << "Previsão de Juros (Taxas Mensais)";
    QTest::newRow("page") << "PagConsulta" << "Consulta";
}

void TestAccessibility::namesAsAScreenReaderReadsThem()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QAccessibleInterface *iface = accessible(control);
    // A null interface fails here instead of crashing on the name read below.
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestAccessibility::statesAreTruthful()
{
    // Data-bound edits take no input; the header panel is disabled.
    QAccessible::State state = accessible(QStringLiteral("EditNUM_NOTA"))->state();
    // Read-only as a data-bound edit and also disabled as part of the header panel.
    QVERIFY(state.readOnly && state.disabled);
    state = accessible(QStringLiteral("NCliente"))->state();
    QVERIFY(state.readOnly && !state.disabled);
    state = accessible(QStringLiteral("EDocumento"))->state();
    QVERIFY(!state.readOnly && !state.disabled);
    // A lookup combo takes no input and offers no list; a plain combo box does.
    QAccessibleInterface *lookup = accessible(QStringLiteral("DBLFat"));
    QVERIFY(lookup->state().readOnly && !lookup->state().editable);
    // showMenuAction is the drop-down action: a lookup combo must not offer it.
    QVERIFY(!lookup->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    QAccessibleInterface *combo = accessible(QStringLiteral("CbTipoData"));
    QVERIFY(!combo->state().readOnly);
    QVERIFY(combo->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The value read out is the text the combo box shows.
    QCOMPARE(combo->text(QAccessible::Value), qobject_cast<QComboBox *>(find(QStringLiteral("CbTipoData")))->currentText());
    // The navigator's First button reads as disabled.
    QVERIFY(accessible(QStringLiteral("First"))->state().disabled);
}

void TestAccessibility::readOnlyInputsAreReadableButNotEditable_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only edit") << "NCliente" << true;
    QTest::newRow("data-bound edit, disabled") << "EditNUM_NOTA" << true;
    QTest::newRow("data-bound total") << "DBEdit23" << true;
    QTest::newRow("memo") << "DBDetalhamento" << true;
    QTest::newRow("mask edit") << "EDocumento" << false;
    QTest::newRow("date edit") << "EDataInicial" << false;
}

void TestAccessibility::readOnlyInputsAreReadableButNotEditable()
{
    QFETCH(QString, control);
    QFETCH(bool, readOnly);
    QAccessibleInterface *input = accessible(control);
    // Read-only and editable must be exact opposites, and only editable inputs give an
    // editable-text interface.
    QCOMPARE(bool(input->state().readOnly), readOnly);
    QCOMPARE(bool(input->state().editable), !readOnly);
    QCOMPARE(input->editableTextInterface() != nullptr, !readOnly);
    QAccessibleTextInterface *text = input->textInterface();
    QVERIFY(text);
    // What the program puts there is read out as shown, editable or not.
    if (auto *edit = qobject_cast<QLineEdit *>(find(control))) {
        // Set by the program even on read-only edits, then compared with the shown text, which for
        // a masked edit includes the mask's separators.
        edit->setText(QStringLiteral("12345"));
        QCOMPARE(text->text(0, text->characterCount()), edit->displayText());
    } else {
        // Inputs here that are not line edits are plain-text memos.
        qobject_cast<QPlainTextEdit *>(find(control))->setPlainText(QStringLiteral("12345"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("12345"));
    }
}

void TestAccessibility::maskedEditsReadWhatWasEntered()
{
    // An empty date shows only its separators: it reads as empty, not as "//".
    auto *date = m_started->find<QLineEdit>(QStringLiteral("EDataInicial"));
    QAccessibleInterface *input = accessible(QStringLiteral("EDataInicial"));
    // An empty date has an empty value and a character count of 0, even though the edit shows its
    // separators.
    QCOMPARE(input->text(QAccessible::Value), QString());
    QCOMPARE(input->textInterface()->characterCount(), 0);
    date->setFocus(Qt::MouseFocusReason);
    // Home puts the cursor at the start, so the digits fill the day and then the month.
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("1503"));
    QCOMPARE(input->text(QAccessible::Value), date->displayText());
    QVERIFY(input->text(QAccessible::Value).startsWith(QStringLiteral("15/03/")));
    // The first five characters read as typed, with the separator the mask placed between them.
    QCOMPARE(input->textInterface()->text(0, 5), QStringLiteral("15/03"));
}

void TestAccessibility::editingThroughAssistiveToolsFollowsTheInputRules()
{
    // Text put in by a tool is taken as typed: the date's mask refuses letters and places digits.
    auto *date = m_started->find<QLineEdit>(QStringLiteral("EDataFinal"));
    QAccessibleEditableTextInterface *editing = accessible(QStringLiteral("EDataFinal"))->editableTextInterface();
    editing->insertText(0, QStringLiteral("ab"));
    // Letters are refused, so only the mask's separators remain.
    QCOMPARE(date->text(), QStringLiteral("//"));
    editing->insertText(0, QStringLiteral("15032026"));
    // Eight digits fill the day, month and year around the separators.
    QCOMPARE(date->text(), QStringLiteral("15/03/2026"));
    editing->deleteText(0, 2);
    // Deleting two characters from position 0 removes only the day's digits; the separator stays.
    QCOMPARE(date->text(), QStringLiteral("/03/2026"));
    // A read-only edit offers no editing, and one held from before it became read-only changes nothing.
    date->setReadOnly(true);
    // After setReadOnly, a freshly queried interface has no editable-text part.
    QVERIFY(!accessible(QStringLiteral("EDataFinal"))->editableTextInterface());
    editing->insertText(0, QStringLiteral("01"));
    // The interface taken earlier can still be called, but it changes nothing.
    QCOMPARE(date->text(), QStringLiteral("/03/2026"));
}

void TestAccessibility::aNameIsNoFocusLink()
{
    // Named by where its label stands, not through a focus link: the label stays unlinked, so no
    // key of its caption can move the focus to the input.
    QVERIFY(!m_started->find<forms::Label>(QStringLiteral("Label76"))->buddy());
    // There is no Label relation either: the name comes from the layout alone.
    QVERIFY(accessible(QStringLiteral("EDocumento"))->relations(QAccessible::Label).isEmpty());
    QCOMPARE(accessible(QStringLiteral("EDocumento"))->text(QAccessible::Name), QStringLiteral("Documento"));
}

// QTEST_MAIN creates the application and runs the private slots in declaration order.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
