// The registration page on the real window: its regions and rows, the tab walk, data-bound inputs
// that refuse input, disabled regions, the detail pages, the grids, fonts, accessible names, the
// command bar and the close button, and growth with a maximised window.

#include "forms/controls/buttonbase.h"
#include "forms/controls/dbgrid.h"
#include "forms/controls/dbnavigator.h"
#include "forms/controls/edit.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/window.h"
#include "forms/docklayout.h"
#include "forms/focuswalk.h"
#include "skin/widgetsection.h"
#include "support/startedwindowtest.h"

#include <QAccessible>
#include <QtTest>

namespace {

// Reports the object name of the control that forms::owningControl returns for the focus widget,
// so every focus check compares control names; it gives "(none)" when that lookup returns null.
QString focusedControl()
{
    const forms::Control *control = forms::owningControl(QApplication::focusWidget());
    return control ? control->widget()->objectName() : QStringLiteral("(none)");
}

/// The fields a container's inputs and grid columns name, sorted; a lookup combo adds its key and
/// list fields ("CODEMPFAT ID_CODIGO/NOMEFANTA").
QStringList boundFields(const QWidget *container)
{
    // Duplicates are kept, so a field bound by two widgets appears twice; this is why the expected
    // lists in bindings_data repeat names such as "COD_CT" and "NOME".
    QStringList fields;
    // findChildren searches recursively, so inputs in nested panels, on pages that are not shown
    // and in hidden containers all count.
    for (const QWidget *widget : container->findChildren<QWidget *>()) {
        // A widget without a DataField property gives an invalid QVariant, which converts to an
        // empty string and is skipped.
        const QString field = widget->property("DataField").toString();
        // Only widgets that also have KeyField are written in the lookup form, for example
        // "CODEMPFAT ID_CODIGO/NOMEFANTA"; other bound widgets give the bare field name.
        if (!field.isEmpty())
            fields << (widget->property("KeyField").isValid()
                           ? QStringLiteral("%1 %2/%3").arg(field, widget->property("KeyField").toString(),
                                                           widget->property("ListField").toString())
                           : field);
        // This check is separate from the DataField branch, so a grid adds one FieldName per
        // stored column on top of anything its own DataField adds.
        if (const auto *grid = qobject_cast<const forms::DbGrid *>(widget))
            for (const QVariant &column : grid->storedColumns())
                fields << column.toMap().value(QStringLiteral("FieldName")).toString();
    }
    // Sorting makes the comparison ignore creation order; bindings sorts its expected list the
    // same way before comparing.
    fields.sort();
    return fields;
}

/// What an input holds as text, whatever its kind.
QString textOf(const QWidget *input)
{
    // Only line edits and plain-text memos are read. Any other widget gives "(not an input)",
    // which never equals an empty string, so a text check on the wrong kind of widget fails
    // instead of passing.
    if (const auto *edit = qobject_cast<const QLineEdit *>(input))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(input))
        return memo->toPlainText();
    return QStringLiteral("(not an input)");
}

} // namespace

// Every test reads the started window through m_started and looks up controls by object name.
// Focus, geometry and property checks assume the starting state that this class's tests compare
// against, with focus on PageControl1's strip.
class TestRegistration : public testing::StartedWindowTest {
    Q_OBJECT
private:
    // The registration tab sheet. tabWalksThePage and disabledRegionsTakeNoInput expect focus to
    // start on PageControl1, and several tests check that this sheet stays visible.
    QString startPage() const override { return QStringLiteral("PagCadastro"); }

private slots:
    // QtTest calls each X_data slot first and then runs X once for every row it adds, reading the
    // columns with QFETCH.
    void regions_data();
    void regions();
    void rows_data();
    void rows();
    void bindings_data();
    void bindings();
    void inputSettings_data();
    void inputSettings();
    void tabWalksThePage();
    void ctrlTabIntoThePageFocusesItsFirstStop();
    void replicationPanelWereItShown();
    void dataBoundInputsRefuseInput_data();
    void dataBoundInputsRefuseInput();
    void disabledRegionsTakeNoInput_data();
    void disabledRegionsTakeNoInput();
    void emptyDatesAndLookups();
    void detailPagesRoundTrip();
    void gridTitles();
    void fonts_data();
    void fonts();
    void accessibleNames_data();
    void accessibleNames();
    void commandBar();
    void closeButtonOnlySetsTheResultCode();
    void maximisedWindowGrowsOnlyTheFillRegions();

private:
    QWidget *find(const QString &name) const { return m_started->find(name); }
    void showDetailPage(int index) const;
};

// Clicks the centre of the tab at index on PagDados's tab bar, as a user would, rather than
// setting the active page directly. It then runs forms::layoutNow on the window so the geometry
// read afterwards belongs to the newly shown page.
void TestRegistration::showDetailPage(int index) const
{
    QTabBar *tabs = m_started->find<forms::PageControl>(QStringLiteral("PagDados"))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    forms::layoutNow(m_started->window());
}

// Each rect is the control's geometry() and so is relative to its own parent, not to the page.
void TestRegistration::regions_data()
{
    // Places inside each region's container; the page is 1427 x 678.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The bars stack from the top: the command bar takes 43 pixels, so the header starts at y 43.
    QTest::newRow("command bar") << "Panel14" << QRect(0, 0, 1427, 43);
    QTest::newRow("header") << "Panel21" << QRect(0, 43, 1427, 143);
    QTest::newRow("header spans the band") << "Panel1" << QRect(0, 0, 1427, 143);
    // The detail area starts at 43 + 143 = 186 and fills what is left: 678 - 43 - 143 - 40 = 452.
    QTest::newRow("detail area") << "PDadosGeral" << QRect(0, 186, 1427, 452);
    // The receipt row sits directly below the detail area, at 186 + 452 = 638, and ends at the
    // page's 678.
    QTest::newRow("receipt row") << "Panel20" << QRect(0, 638, 1427, 40);
    // The detail pages take the width that is left after the fixed side regions: 1427 - 455 - 183
    // = 789.
    QTest::newRow("detail pages") << "PagDados" << QRect(0, 0, 789, 452);
    QTest::newRow("cost centre") << "PCentroCusto" << QRect(789, 0, 455, 452);
    QTest::newRow("attachments") << "sPanel14" << QRect(1244, 0, 183, 452);
    // The due-date page is 781 x 424: the values and details, the typed line, the totals.
    QTest::newRow("due-date panel") << "PVencimento" << QRect(0, 0, 781, 346);
    QTest::newRow("fitted to its content") << "sPanel19" << QRect(0, 0, 781, 167);
    QTest::newRow("value strip") << "sPanel9" << QRect(0, 0, 781, 51);
    QTest::newRow("values") << "sPanel10" << QRect(0, 0, 246, 51);
    QTest::newRow("interest") << "PJuros" << QRect(246, 0, 126, 51);
    QTest::newRow("judicial") << "PAssessoriaJudicial" << QRect(372, 0, 120, 51);
    // The four value panels sit side by side: 246 + 126 = 372 and 372 + 120 = 492, so the notary
    // panel gets 781 - 492 = 289.
    QTest::newRow("notary takes the rest") << "sPanel12" << QRect(492, 0, 289, 51);
    QTest::newRow("details block") << "sPanel20" << QRect(0, 51, 781, 116);
    // The observation starts below the fitted block at 167 and reaches 167 + 179 = 346, where the
    // typed line begins.
    QTest::newRow("observation") << "sPanel18" << QRect(0, 167, 781, 179);
    QTest::newRow("typed line") << "sPanel13" << QRect(0, 346, 781, 41);
    QTest::newRow("totals") << "sPanel11" << QRect(0, 387, 781, 37);
    QTest::newRow("entry buttons") << "Panel16" << QRect(0, 0, 455, 39);
    QTest::newRow("entry line") << "PLanca" << QRect(0, 39, 455, 39);
    // The entry column is 39 + 39 + 335 + 39 = 452, so the grid takes what the three 39-pixel
    // strips leave.
    QTest::newRow("entries grid") << "GLanca" << QRect(0, 78, 455, 335);
    QTest::newRow("entry totals") << "Panel18" << QRect(0, 413, 455, 39);
    QTest::newRow("attachment buttons") << "PAnexos" << QRect(0, 0, 183, 41);
    QTest::newRow("include attachment") << "BtIncluiDoc" << QRect(3, 3, 86, 35);
    QTest::newRow("exclude attachment") << "BtExcluiDoc" << QRect(89, 3, 85, 35);
    // Attachments: 41 for the buttons plus 376 for the grid plus 35 for the open button makes 452.
    QTest::newRow("attachments grid") << "GAnexo" << QRect(0, 41, 183, 376);
    QTest::newRow("open attachment") << "BtAbreDoc" << QRect(0, 417, 183, 35);
    // The read-outs and the payments panel split the row: 1344 + 83 = 1427.
    QTest::newRow("receipt read-outs") << "Panel3" << QRect(0, 0, 1344, 40);
    QTest::newRow("payments fitted to its button") << "Panel7" << QRect(1344, 0, 83, 40);
    QTest::newRow("payments button") << "Button1" << QRect(0, 0, 83, 40);
}

// The visibility check matters because a hidden widget can still report a geometry.
void TestRegistration::regions()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(find(name)->geometry(), place);
    QVERIFY(find(name)->isVisible());
}

// Lefts and widths are in each control's own parent. This is why the "interest" row can show lefts
// 4, 0 and 3: three controls that are 120 wide could not share one parent at those positions.
void TestRegistration::rows_data()
{
    // One row of a region: each control's left and width at the row's top.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("top");
    QTest::addColumn<QList<int>>("widths");
    // The buttons sit edge to edge from x 2: 2 + 84 = 86, 86 + 74 = 160, and so on up to 957 + 73
    // = 1030.
    QTest::newRow("command bar") << QStringList{"DBNavigator1", "BTInsere", "BTExclui", "BtAltera", "BTBaixa", "BTConsulta", "BtInformacao",
                                                "BAlterarDataVencimento", "BLimitado", "BQuebraDuplicata", "BtConfirma", "BtCancela",
                                                "btReplica", "btsair"}
                                 << QList<int>{2, 86, 160, 234, 308, 382, 456, 545, 634, 710, 795, 876, 957, 1030} << 4
                                 << QList<int>{84, 74, 74, 74, 74, 74, 89, 89, 76, 85, 81, 81, 73, 65};
    QTest::newRow("header 1") << QStringList{"EditNUM_NOTA"} << QList<int>{6} << 19 << QList<int>{176};
    QTest::newRow("header 1 label") << QStringList{"Label1"} << QList<int>{6} << 5 << QList<int>{-1};
    // The customer code ends at 6 + 87 = 93, leaving one pixel before the name at 94.
    QTest::newRow("header 2") << QStringList{"EditCODCLI", "DBEdit1"} << QList<int>{6, 94} << 61 << QList<int>{87, 371};
    QTest::newRow("header 3") << QStringList{"EditNUM_DUPL", "DBEdit53", "sDBEdit11"} << QList<int>{6, 187, 281} << 103
                              << QList<int>{176, 90, 100};
    QTest::newRow("header 3 labels") << QStringList{"Label3", "Label102", "sLabel26"} << QList<int>{6, 187, 281} << 89
                                     << QList<int>{-1, -1, -1};
    QTest::newRow("values") << QStringList{"EditVL_DUP", "DBEdit44"} << QList<int>{0, 126} << 23 << QList<int>{120, 120};
    QTest::newRow("interest") << QStringList{"DBEdit27", "DBJudicial", "DBEdit45"} << QList<int>{4, 0, 3} << 23
                              << QList<int>{120, 120, 120};
    QTest::newRow("details 1") << QStringList{"EditDT_MOV", "EditDT_VENC", "sDBLookupComboBox1", "DBLEmpresa"}
                               << QList<int>{0, 111, 214, 306} << 15 << QList<int>{100, 100, 90, 185};
    QTest::newRow("details 2") << QStringList{"DBLookupComboBox3", "DBLPrevisaoCR", "DBEdit58", "EditSIT"}
                               << QList<int>{0, 266, 331, 438} << 55 << QList<int>{260, 60, 104, 53};
    QTest::newRow("details 2 labels") << QStringList{"Label7", "Label103", "Label112", "Label15"} << QList<int>{0, 266, 331, 438} << 41
                                      << QList<int>{-1, -1, -1, -1};
    QTest::newRow("details 3") << QStringList{"DBLVendedor", "DBEComissaoPercentual", "DBEdit59", "sDBLookupComboBox2"}
                               << QList<int>{0, 214, 309, 426} << 95 << QList<int>{209, 90, 114, 65};
    QTest::newRow("typed line") << QStringList{"DBLinhaDigitavel"} << QList<int>{0} << 14 << QList<int>{451};
    QTest::newRow("copy button") << QStringList{"BCopiarLinhaDigitavel"} << QList<int>{454} << 3 << QList<int>{35};
    // The five totals are each 100 wide with a 4-pixel gap: 1 + 100 + 4 = 105, 209, 313, 417.
    QTest::newRow("totals") << QStringList{"EditTOT_RECEB", "DBEdit30", "DBEdit34", "sDBEdit10", "DBEdit51"}
                            << QList<int>{1, 105, 209, 313, 417} << 15 << QList<int>{100, 100, 100, 100, 100};
    QTest::newRow("protocol 1") << QStringList{"sDBEdit1", "sDBEdit2"} << QList<int>{5, 184} << 21 << QList<int>{170, 170};
    QTest::newRow("protocol 4") << QStringList{"sDBEdit6", "sDBEdit7"} << QList<int>{5, 184} << 144 << QList<int>{170, 170};
    QTest::newRow("protocol 4 labels") << QStringList{"sLabel21", "sLabel22"} << QList<int>{5, 184} << 129 << QList<int>{-1, -1};
    QTest::newRow("entry buttons") << QStringList{"BtInclui", "BTAltLanc", "BtConfLanca", "BtCancLanca", "BTExcLanc"}
                                   << QList<int>{2, 90, 178, 266, 354} << 2 << QList<int>{88, 88, 88, 88, 88};
    // Code and description pairs abut, for example 4 + 35 = 39; a 4-pixel gap separates each pair
    // from the next (170 to 174).
    QTest::newRow("entry line") << QStringList{"Conta", "DBEdit24", "Histo", "DBEdit25", "Valor"} << QList<int>{4, 39, 174, 209, 346}
                                << 15 << QList<int>{35, 131, 35, 131, 102};
    QTest::newRow("entry totals") << QStringList{"TotLanca", "TotNota", "Saldo"} << QList<int>{9, 105, 199} << 15
                                  << QList<int>{89, 89, 89};
    QTest::newRow("receipt") << QStringList{"EDT_RECEB", "EditVL_RECEB", "DBEdit29", "EditJUROS", "sDBEdit9", "numero", "DBEdit2",
                                            "DBEdit50", "DBEdit54", "DBEdit55", "EAntecipacao"}
                             << QList<int>{3, 109, 193, 259, 323, 384, 522, 591, 705, 808, 908} << 16
                             << QList<int>{100, 80, 62, 57, 49, 134, 65, 111, 99, 56, 91};
    QTest::newRow("receipt labels") << QStringList{"Label10", "Label53", "LAntecipacao"} << QList<int>{3, 384, 907} << 3
                                    << QList<int>{-1, -1, -1};
}

// All three lists are read by the same index, so each data row must give names, lefts and widths
// of equal length.
void TestRegistration::rows()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, lefts);
    QFETCH(int, top);
    QFETCH(QList<int>, widths);
    for (int i = 0; i < names.size(); ++i) {
        const QRect r = find(names[i])->geometry();
        // Labels size themselves to their caption: -1 leaves their width alone.
        QVERIFY2(r.left() == lefts[i] && r.top() == top && (widths[i] < 0 || r.width() == widths[i]),
                 qPrintable(QStringLiteral("%1 at %2,%3 width %4").arg(names[i]).arg(r.left()).arg(r.top()).arg(r.width())));
    }
}

// The container can be hidden, as TabSheet4 is, because boundFields walks every descendant
// whatever its visibility.
void TestRegistration::bindings_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("header and replication") << "Panel21"
                                            << QStringList{"NUM_NOTA", "CODCLI", "nomecliente", "NUM_DUPL", "DATAREAL", "NOSSO_NUM",
                                                           "NUMDOC", "CODIGO", "NUMDUP", "DT_MOV", "DT_VENC", "VALOR_DUP"};
    QTest::newRow("detail pages") << "PagDados"
                                  << QStringList{"OBSERVACAO", "VL_DUP", "TOTNOTA", "JUROS_PORCENTAGEM",
                                                 "JUDICIAL_ASSESSORIA OPCAO/DESCRICAO", "DESPCART", "DT_MOV", "DT_VENC",
                                                 "TipoDuplicata OPCAO/DESCRICAO", "CODEMPFAT ID_CODIGO/NOMEFANTA", "COD_LOCAL CODIGO/NOME",
                                                 "PREVISAO OPCAO/DESCRICAO", "DOCUMENTO_INTERNO", "SIT", "COMISSAO_VEND CODVEND/NOMEVEND",
                                                 "COMISSAO_PORC", "COMISSAO", "PROTESTO_SPC OPCAO/DESCRICAO", "LINHA_DIGITAVEL", "TOT_RECEB",
                                                 "Desconto", "JUROS", "TARIFA_COBRANCA", "valoremaberto", "PROTOCOLO_CLIENTE_NUMERO",
                                                 "PROTOCOLO_CLIENTE_DATA", "ADIANTAMENTO_NUMERO", "ADIANTAMENTO_DATA",
                                                 "NUMERO_DOCUMENTO_BANCO", "DATA_ENVIO_BANCO", "NUMERO_CHAMADO", "DATA_CHAMADO",
                                                 "FATURA_DETALHAMENTO"};
    QTest::newRow("receipt row") << "Panel20"
                                 << QStringList{"DT_RECEB", "VL_RECEB", "Desconto", "JUROS", "TARIFA_COBRANCA", "CONTABCO CODBANCO/NOME",
                                                "CODMB", "OBS", "nomeusubaixa", "HORABAIXA", "VALOR_ANTECIPACAO"};
    // Names repeat here because an input's DataField and a grid column's FieldName are counted
    // separately.
    QTest::newRow("cost centre") << "PCentroCusto"
                                 << QStringList{"COD_CT", "Conta", "COD_HIS", "Histo", "VALOR", "COD_LCT", "COD_CT", "COD_HIS", "VALOR",
                                                "Conta", "Histo", "OPE", "DT_LCT"};
    QTest::newRow("attachments") << "sPanel14" << QStringList{"NOME_ARQUIVO_ORIGINAL", "IMAGEM1"};
    QTest::newRow("second layout") << "TabSheet4"
                                   << QStringList{"NUM_NOTA", "CODCLI", "NOMECLI", "NUM_DUPL", "VL_DUP", "TOT_RECEB", "DT_MOV", "DT_VENC",
                                                  "COD_LOCAL", "NOME", "NOME", "COD_MOEDA", "OBSERVACAO", "SIT", "DT_RECEB", "VL_RECEB",
                                                  "JUROS"};
    QTest::newRow("operations") << "Panel2" << QStringList{"TIPO", "OBS"};
    QTest::newRow("bank collection") << "Panel9"
                                     << QStringList{"NOSSO_NUM", "NBANCO", "DTENVIOBCO", "IDENT", "IDENT", "CARTENV", "COMENV", "DESPCART",
                                                    "PROTESTO", "DTACEITOBCO", "OCOR", "OCORRENCIA", "ARQREMESSA", "HISTCNAB"};
}

void TestRegistration::bindings()
{
    QFETCH(QString, container);
    QFETCH(QStringList, fields);
    // The expected list is sorted here, so data rows can list fields in any order.
    fields.sort();
    QCOMPARE(boundFields(find(container)), fields);
}

// Both the expected value and the stored property go through QVariant::toString in inputSettings,
// so the enum and the numbers compare by their string form.
void TestRegistration::inputSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QVariant>("value");
    const QVariant upper = QVariant::fromValue(forms::Edit::CharCase::UpperCase);
    QTest::newRow("document upper-case") << "EditNUM_NOTA" << "CharCase" << upper;
    QTest::newRow("customer upper-case") << "EditCODCLI" << "CharCase" << upper;
    QTest::newRow("name upper-case") << "DBEdit1" << "CharCase" << upper;
    QTest::newRow("duplicate upper-case") << "EditNUM_DUPL" << "CharCase" << upper;
    QTest::newRow("duplicate 22 long") << "EditNUM_DUPL" << "MaxLength" << QVariant(22);
    QTest::newRow("movement 10 long") << "EditDT_MOV" << "MaxLength" << QVariant(10);
    QTest::newRow("receipt observation upper-case") << "DBEdit50" << "CharCase" << upper;
    QTest::newRow("type list 250 wide") << "sDBLookupComboBox1" << "DropDownWidth" << QVariant(250);
    QTest::newRow("observation keeps Enter") << "EditOBS" << "WantReturns" << QVariant(false);
    QTest::newRow("invoice detail read-only") << "DBDetalhamento" << "ReadOnly" << QVariant(true);
    QTest::newRow("navigator flat") << "DBNavigator1" << "Flat" << QVariant(true);
    QTest::newRow("detail tabs padding") << "PagDados" << "TabPadding" << QVariant(1);
    QTest::newRow("bank tabs in rows") << "PageControl2" << "MultiLine" << QVariant(true);
}

// property() is read by the setting's name; an invalid result means the control has no such
// property, and the failure message names the setting.
void TestRegistration::inputSettings()
{
    QFETCH(QString, name);
    QFETCH(QString, setting);
    QFETCH(QVariant, value);
    const QVariant stored = find(name)->property(setting.toLatin1());
    QVERIFY2(stored.isValid(), qPrintable(setting));
    QCOMPARE(stored.toString(), value.toString());
}

// The last two stops are both GLanca: the second Tab press stays inside the grid instead of moving
// focus on.
void TestRegistration::tabWalksThePage()
{
    // From the window's tab strip: the command bar, the detail pages' strip, the typed line (its panel
    // first), the fee, the entry buttons and the entries grid, which keeps Tab. Never the header, the
    // value strip, the details block, the receipt row or a hidden container.
    const QStringList order{"BTInsere", "BTExclui", "BtAltera", "BTBaixa", "BTConsulta", "BtInformacao", "BAlterarDataVencimento",
                            "BLimitado", "BQuebraDuplicata", "btReplica", "btsair", "PagDados", "sPanel13",
                            "BCopiarLinhaDigitavel", "DBLinhaDigitavel", "sDBEdit10", "BtInclui", "BTAltLanc", "BTExcLanc", "GLanca",
                            "GLanca"};
    // Each walk starts from the window's page tab strip, which holds focus when the test begins.
    QString previous = focusedControl();
    QCOMPARE(previous, QStringLiteral("PageControl1"));
    for (const QString &expected : order) {
        // Tab is sent to whatever has focus, so each widget's own key handling decides the move,
        // including a grid keeping the key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString reached = focusedControl();
        QVERIFY2(reached == expected,
                 qPrintable(QStringLiteral("Tab from %1 reached %2, expected %3").arg(previous, reached, expected)));
        previous = reached;
    }
    // A full walk must not switch the outer page.
    QVERIFY(find(QStringLiteral("PagCadastro"))->isVisible());
}

void TestRegistration::ctrlTabIntoThePageFocusesItsFirstStop()
{
    // From inside the analysis page, Ctrl+Tab wraps round to this page and its first stop.
    QTabBar *tabs = m_started->find<forms::PageControl>(QStringLiteral("PageControl1"))->tabBar();
    // Index 3 is the fourth outer tab. Tab from the strip then has to land inside it, which is
    // proved by sTabSheet1 being an ancestor of the new focus widget.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QTest::keyClick(tabs, Qt::Key_Tab);
    QVERIFY(find(QStringLiteral("sTabSheet1"))->isAncestorOf(QApplication::focusWidget()));
    // Ctrl+Tab is sent to the inner focused widget rather than the strip, so the switch must work
    // from inside a page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(find(QStringLiteral("PagCadastro"))->isVisible());
    QCOMPARE(focusedControl(), QStringLiteral("BTInsere"));
}

void TestRegistration::replicationPanelWereItShown()
{
    // Nothing shows it; shown here by hand, its buttons come first in the tab walk and its plain
    // inputs take input.
    find(QStringLiteral("Panel8"))->show();
    forms::layoutNow(m_started->window());
    // Showing the panel takes 515 pixels from the header band: 1427 - 515 = 912.
    QCOMPARE(find(QStringLiteral("Panel1"))->width(), 1427 - 515);
    auto *cancel = m_started->find<QAbstractButton>(QStringLiteral("BtCancelarep"));
    // A click gives the cancel button focus, so the walk that follows starts from it.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(focusedControl(), QStringLiteral("BtCancelarep"));
    for (const char *next : {"CBDtFixa", "Parc", "Intervalo", "DBGrid3"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), QLatin1String(next));
    }
    // With nothing entered, the confirm button stays disabled.
    QVERIFY(!find(QStringLiteral("confirmarep"))->isEnabled());
    QTest::keyClicks(find(QStringLiteral("Parc")), "3");
    QCOMPARE(textOf(find(QStringLiteral("Parc"))), QStringLiteral("3"));
    QCOMPARE(testing::visibleGridTitles(m_started->find<forms::DbGrid>(QStringLiteral("DBGrid3"))),
             (QStringList{"Duplicata", "Movimento", "Vencimento", "Valor Dupl."}));
}

// The detail page index each input lives on: 0 holds the typed line and the fee, 1 holds the eight
// sDBEdit protocol inputs, and 2 holds the invoice detail.
void TestRegistration::dataBoundInputsRefuseInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("detailPage");
    QTest::newRow("typed line") << "DBLinhaDigitavel" << 0;
    QTest::newRow("fee") << "sDBEdit10" << 0;
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("sDBEdit%1").arg(i);
        QTest::newRow(qPrintable(name)) << name << 1;
    }
    QTest::newRow("invoice detail") << "DBDetalhamento" << 2;
}

void TestRegistration::dataBoundInputsRefuseInput()
{
    QFETCH(QString, name);
    QFETCH(int, detailPage);
    showDetailPage(detailPage);
    QWidget *input = find(name);
    QVERIFY(input->isVisible());
    // The click must give the input focus; the next check requires the focus to map back to this
    // exact control.
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(focusedControl(), name);

    // A known clipboard value lets the test show below that neither pasting inserted it and
    // cutting did not replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
    // The keys go to the widget that actually holds focus, which can be a part inside the control;
    // focusedControl maps it back to the name.
    QWidget *target = QApplication::focusWidget();
    QTest::keyClicks(target, "abc 123");
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    // Typing, Return, both paste shortcuts, select-all-and-cut and Delete together leave the text
    // empty.
    QCOMPARE(textOf(input), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("colado"));
    // None of these keys, Return included, may move focus away.
    QCOMPARE(focusedControl(), name);
}

void TestRegistration::disabledRegionsTakeNoInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("header: document") << "EditNUM_NOTA";
    QTest::newRow("header: bank number") << "sDBEdit11";
    QTest::newRow("value strip") << "EditVL_DUP";
    QTest::newRow("details: company") << "DBLEmpresa";
    QTest::newRow("details: due date") << "EditDT_VENC";
    QTest::newRow("observation") << "EditOBS";
    QTest::newRow("entry line") << "Valor";
    QTest::newRow("receipt: date") << "EDT_RECEB";
    QTest::newRow("receipt: account") << "numero";
    QTest::newRow("receipt: observation") << "DBEdit50";
    QTest::newRow("include attachment") << "BtIncluiDoc";
    QTest::newRow("confirm") << "BtConfirma";
}

// The click lands 4 pixels in from the right edge, which on the lookup combos is where the list is
// opened. Focus must stay on the page strip and no popup may open.
void TestRegistration::disabledRegionsTakeNoInput()
{
    QFETCH(QString, name);
    QWidget *input = find(name);
    QVERIFY(input->isVisible());
    QVERIFY(!input->isEnabled());
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() - 4, 8));
    QCOMPARE(focusedControl(), QStringLiteral("PageControl1"));
    QVERIFY(!QApplication::activePopupWidget());
}

void TestRegistration::emptyDatesAndLookups()
{
    // Data-bound date edits show the bare mask in the system's order and separator.
    for (const char *name : {"EditDT_MOV", "EditDT_VENC", "EDT_RECEB"})
        QCOMPARE(m_started->find<QLineEdit>(QLatin1String(name))->displayText(), QStringLiteral("  /  /    "));
    for (const char *name : {"DBJudicial", "sDBLookupComboBox1", "DBLEmpresa", "DBLookupComboBox3", "DBLPrevisaoCR", "DBLVendedor",
                             "sDBLookupComboBox2", "numero"}) {
        auto *combo = m_started->find<QComboBox>(QLatin1String(name));
        QVERIFY2(combo && combo->currentText().isEmpty(), name);
        // Asking an empty lookup for its list must not show the view.
        combo->showPopup();
        QVERIFY2(!combo->view()->isVisible(), name);
    }
}

// A grab taken before and after the round trip proves that going back to the due-date page
// restores it pixel for pixel.
void TestRegistration::detailPagesRoundTrip()
{
    QWidget *dueDates = find(QStringLiteral("TabSheet3"));
    QVERIFY(dueDates->isVisible());
    const QImage before = dueDates->grab().toImage();

    showDetailPage(2);
    QWidget *memo = find(QStringLiteral("DBDetalhamento"));
    QVERIFY(memo->isVisible());
    QVERIFY(!dueDates->isVisible());
    QCOMPARE(memo->toolTip(), QString());
    // The memo's mouse events and tooltips go to its scroll area viewport, so the hover and the
    // help event target that widget.
    QWidget *area = static_cast<QAbstractScrollArea *>(memo)->viewport();
    QTest::mouseMove(area, QPoint(20, 20));
    // The tooltip event is sent directly so the check does not depend on a hover delay; no tooltip
    // may appear, matching the empty toolTip.
    QHelpEvent hover(QEvent::ToolTip, QPoint(20, 20), area->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(area, &hover);
    QVERIFY(!QToolTip::isVisible());

    showDetailPage(0);
    QVERIFY(dueDates->isVisible());
    QCOMPARE(m_started->find<forms::PageControl>(QStringLiteral("PagDados"))->activePage(), dueDates);
    QCOMPARE(dueDates->grab().toImage(), before);
}

void TestRegistration::gridTitles()
{
    auto *entries = m_started->find<forms::DbGrid>(QStringLiteral("GLanca"));
    QCOMPARE(testing::visibleGridTitles(entries), (QStringList{"Nº Lanç.", "Conta", "Histo", "Valor", "Conta", "Histo", "Ope", "Data"}));
    QAbstractItemModel *model = entries->model();
    auto titleAlignment = [model](int column) {
        // Only the horizontal bits are compared, so any vertical alignment flags stored with the
        // text do not matter.
        return Qt::Alignment(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    auto cellAlignment = [model](int column) {
        return Qt::Alignment(model->index(0, column).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    // Of the eight titles only column 6, "Ope", is centred.
    for (int column = 0; column < 8; ++column)
        QCOMPARE(titleAlignment(column), column == 6 ? Qt::AlignHCenter : Qt::AlignLeft);
    QCOMPARE(cellAlignment(6), Qt::AlignHCenter);
    QCOMPARE(cellAlignment(7), Qt::AlignHCenter);
    QCOMPARE(cellAlignment(3), Qt::AlignLeft);
    // The columns together are wider than the 455-pixel grid, so it scrolls sideways.
    QVERIFY(entries->horizontalScrollBar()->maximum() > 0);

    // The hidden path column leaves no gap after "Nome Arquivo".
    auto *attachments = m_started->find<forms::DbGrid>(QStringLiteral("GAnexo"));
    QCOMPARE(testing::visibleGridTitles(attachments), QStringList{"Nome Arquivo"});
    QHeaderView *header = attachments->horizontalHeader();
    QVERIFY(header->isSectionHidden(1));
    // With column 1 hidden, the header's total length equals the first section alone.
    QCOMPARE(header->length(), header->sectionSize(0));
}

void TestRegistration::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Valor Duplicata") << "Label6" << "Tahoma" << true;
    QTest::newRow("Vencimento") << "Label4" << "Tahoma" << true;
    QTest::newRow("Empresa") << "Label79" << "Tahoma" << true;
    QTest::newRow("Forma de Pagamento") << "Label7" << "Tahoma" << true;
    QTest::newRow("Judicial/Assessoria") << "sLabel27" << "Tahoma" << false;
    QTest::newRow("SPC/Protesto") << "Label117" << "Tahoma" << false;
    QTest::newRow("Total Bruto NF") << "Label81" << "Verdana" << false;
    QTest::newRow("due date edit") << "EditDT_MOV" << "Verdana" << false;
    QTest::newRow("situation") << "EditSIT" << "Tahoma" << true;
    QTest::newRow("still open") << "DBEdit51" << "Tahoma" << true;
    QTest::newRow("protocol caption") << "sLabel3" << "Verdana" << false;
    QTest::newRow("protocol edit") << "sDBEdit1" << "Verdana" << false;
    QTest::newRow("invoice detail") << "DBDetalhamento" << "Courier New" << false;
    QTest::newRow("header caption") << "Label1" << "Tahoma" << true;
    QTest::newRow("header regular") << "Label102" << "Tahoma" << false;
    QTest::newRow("cost centre") << "Label45" << "Tahoma" << false;
    QTest::newRow("attachments") << "BtAbreDoc" << "Tahoma" << false;
    QTest::newRow("receipt") << "Label10" << "Tahoma" << false;
}

void TestRegistration::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    const QFont font = find(name)->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.bold(), bold);
    // QFont::pixelSize is -1 when a font was sized in points, so this also checks that every font
    // here was set in pixels.
    QCOMPARE(font.pixelSize(), 11);
}

void TestRegistration::accessibleNames_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("caption");
    QTest::newRow("document") << "EditNUM_NOTA" << "Nº Documento";
    QTest::newRow("customer") << "EditCODCLI" << "Cliente";
    QTest::newRow("real date") << "DBEdit53" << "Data Real";
    QTest::newRow("value") << "EditVL_DUP" << "Valor Duplicata";
    QTest::newRow("date edit") << "EditDT_VENC" << "Vencimento";
    QTest::newRow("lookup combo") << "DBLEmpresa" << "Empresa";
    QTest::newRow("situation") << "EditSIT" << "Situação";
    QTest::newRow("typed line") << "DBLinhaDigitavel" << "Linha Digitável Boleto";
    QTest::newRow("fee") << "sDBEdit10" << "Tarifa";
    QTest::newRow("protocol") << "sDBEdit8" << "Data Envio Banco";
    QTest::newRow("invoice memo") << "DBDetalhamento"
                                  << "Detalhamento (este campo pode ser regerado por outros módulos de origem da duplicata)";
    QTest::newRow("entry total") << "Saldo" << "Saldo";
    QTest::newRow("receipt date") << "EDT_RECEB" << "Recebimento";
    QTest::newRow("user") << "DBEdit54" << "Usuário";
    QTest::newRow("advance") << "EAntecipacao" << "Valor Antecipação";
    QTest::newRow("hidden bank data") << "DBEdit20" << "Nosso Número";
}

void TestRegistration::accessibleNames()
{
    QFETCH(QString, input);
    QFETCH(QString, caption);
    // A screen reader starting makes accessibility active, and the window's names are given then.
    QAccessible::setActive(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(find(input));
    QVERIFY(accessible);
    // Assistive tools find the caption through the label relation and as the input's name.
    const auto labels = accessible->relations(QAccessible::Label);
    // Exactly one label relation per input, and its name must match the caption.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
}

void TestRegistration::commandBar()
{
    auto *navigator = m_started->find<forms::DbNavigator>(QStringLiteral("DBNavigator1"));
    // Neither the navigator nor any of its buttons takes focus, so the tab walk in tabWalksThePage
    // starts at BTInsere.
    QCOMPARE(navigator->focusPolicy(), Qt::NoFocus);
    int right = 0;
    for (int i = 0; i < forms::DbNavigator::kButtonCount; ++i) {
        QAbstractButton *button = navigator->buttons()[i];
        // Only the first four of kButtonCount buttons show; all of them are disabled.
        QCOMPARE(button->isVisible(), i < 4);
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (i < 4) {
            QCOMPARE(button->x(), right);
            QCOMPARE(button->width(), 21);
            right += button->width();
            QCOMPARE(skin::widgetSection(button), QStringLiteral("TOOLBUTTON"));
            QVERIFY(!button->icon().isNull());
        }
    }
    // Four buttons of 21 pixels placed side by side from x 0 give 84, the navigator's width in
    // rows_data.
    QCOMPARE(right, 84);

    for (const char *name : {"BTInsere", "BTExclui", "BtAltera", "BTBaixa", "BTConsulta", "BtInformacao", "BAlterarDataVencimento",
                             "BLimitado", "BQuebraDuplicata", "BtConfirma", "BtCancela", "btReplica", "btsair"}) {
        auto *button = m_started->find<forms::ButtonBase>(QLatin1String(name));
        QCOMPARE(button->spacing(), 1);
        const bool withoutIcon = QByteArray(name) == "BLimitado" || QByteArray(name) == "BQuebraDuplicata";
        QVERIFY2(button->currentIcon().isNull() == withoutIcon, name);
        // Only confirm and cancel start disabled, matching the confirm row in
        // disabledRegionsTakeNoInput.
        QCOMPARE(button->isEnabled(), QByteArray(name) != "BtConfirma" && QByteArray(name) != "BtCancela");
        // The caption wraps at spaces beside the icon and stays on the button: nothing is cut.
        const QFontMetrics metrics = button->fontMetrics();
        // A 24-pixel icon plus the spacing of 1 checked above. For example, the 89-wide
        // date-change button leaves 89 - 4 - 25 = 60 pixels for its caption.
        const int icon = withoutIcon ? 0 : 24 + 1;
        const QRect text = metrics.boundingRect(QRect(0, 0, button->width() - 4 - icon, 1000),
                                                Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
        // The caption must fit beside the icon and leave 6 pixels of height.
        QVERIFY2(icon + text.width() <= button->width() && text.height() <= button->height() - 6, name);
        if (QByteArray(name) == "BAlterarDataVencimento")
            QVERIFY(text.height() >= 2 * metrics.height());
    }

    // The payments button keeps both its lines inside its face.
    auto *payments = m_started->find<forms::ButtonBase>(QStringLiteral("Button1"));
    QCOMPARE(payments->text(), QStringLiteral("Ver \nPagamentos"));
    QVERIFY(payments->currentIcon().isNull());
    // 79 is the 83-wide button minus 4, and 36 is its 40-pixel height minus 4; the explicit
    // newline gives two lines.
    const QRect lines = payments->fontMetrics().boundingRect(QRect(0, 0, 79, 1000), Qt::AlignCenter | Qt::TextWordWrap, payments->text());
    QVERIFY(lines.width() <= 79 && lines.height() <= 36);
    QVERIFY(lines.height() >= 2 * payments->fontMetrics().height());
    // The button's right edge maps to x 1427, flush with the page's right side.
    QCOMPARE(payments->mapTo(find(QStringLiteral("PagCadastro")), QPoint(payments->width(), 0)).x(), 1427);
}

void TestRegistration::closeButtonOnlySetsTheResultCode()
{
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    QCOMPARE(window->modalResult(), 0);
    const QRect frame = window->geometry();
    auto *close = m_started->find<QAbstractButton>(QStringLiteral("btsair"));
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(close, Qt::LeftButton);
        // Events are processed after each click so any queued handling runs before the checks.
        // Three clicks show that repeating the click still leaves the window shown, unmoved and on
        // the same page.
        QCoreApplication::processEvents();
        QCOMPARE(window->modalResult(), 5);
        QVERIFY(window->isVisible());
        QCOMPARE(window->geometry(), frame);
        QVERIFY(find(QStringLiteral("PagCadastro"))->isVisible());
    }
    // Closing must not reveal any of these hidden containers.
    for (const char *hidden : {"Panel9", "Panel2", "TabSheet4", "Panel8", "EditOBSERVACAO"})
        QVERIFY2(!find(QLatin1String(hidden))->isVisible(), hidden);
}

void TestRegistration::maximisedWindowGrowsOnlyTheFillRegions()
{
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    window->showMaximizedForStart();
    // Growing by the contents margins makes the client rect exactly 1920 x 1080; QTRY_COMPARE
    // waits until the window has taken that size.
    window->setGeometry(QRect(QPoint(0, 0), QSize(1920, 1080).grownBy(window->contentsMargins())));
    QTRY_COMPARE(window->clientRect().size(), QSize(1920, 1080));
    forms::layoutNow(window);
    // The page is 8 pixels narrower than the 1920 client width.
    const int page = 1920 - 8;
    // 1080 - 28 - 43 - 143 - 40 = 826: the client height minus 28, the command bar, the header and
    // the receipt row.
    const int detail = 1080 - 28 - 43 - 143 - 40;
    QCOMPARE(find(QStringLiteral("Panel1"))->width(), page);
    QCOMPARE(find(QStringLiteral("PDadosGeral"))->geometry(), QRect(0, 186, page, detail));
    QCOMPARE(find(QStringLiteral("Panel20"))->geometry(), QRect(0, 186 + detail, page, 40));
    // Only the detail pages widen: 1912 - 455 - 183 = 1274, while cost centre and attachments keep
    // 455 and 183.
    QCOMPARE(find(QStringLiteral("PagDados"))->geometry(), QRect(0, 0, page - 455 - 183, detail));
    QCOMPARE(find(QStringLiteral("PCentroCusto"))->geometry(), QRect(page - 455 - 183, 0, 455, detail));
    QCOMPARE(find(QStringLiteral("sPanel14"))->geometry(), QRect(page - 183, 0, 183, detail));
    // The entries grid takes the growth: 826 - 117 = 709, its three 39-pixel strips unchanged.
    QCOMPARE(find(QStringLiteral("GLanca"))->height(), detail - 3 * 39);
    QCOMPARE(find(QStringLiteral("Panel7"))->geometry(), QRect(page - 83, 0, 83, 40));
    // The fitted block keeps its 167 when the window grows.
    QCOMPARE(find(QStringLiteral("sPanel19"))->height(), 167);
}

QTEST_MAIN(TestRegistration)
#include "tst_registration.moc"
