// The consultation page on the real window: initial state, the filter panel's tab order, input rules,
// buttons without commands, the page's geometry, the result grid and the legend.

#include "forms/controls/checkbox.h"
#include "forms/controls/dbgrid.h"
#include "forms/controls/combobox.h"
#include "forms/controls/edit.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/radiogroup.h"
#include "forms/controls/shape.h"
#include "forms/controls/window.h"
#include "forms/docklayout.h"
#include "forms/focuswalk.h"
#include "support/startedwindowtest.h"

#include <QtTest>

// Each slot reads widgets of the started window through m_started by object name and drives them
// with real key and mouse events, so the checks depend on the window's layout, tab order and
// accelerators.
class TestConsultation : public testing::StartedWindowTest {
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application object, so the desktop screen is
    // chosen before any window exists; the 1920 x 1080 frame checked in
    // totalsAndItsGridFollowThePageWidth depends on it.
    static void initMain() { testing::useDesktopScreen(); }

private slots:
    void initialState();
    void tabWalksThePanelInItsOrder();
    void typedText_data();
    void typedText();
    void buttonsCarryNoCommand();
    void pageRegions_data();
    void pageRegions();
    void filterRows_data();
    void filterRows();
    void legend_data();
    void legend();
    void totalsAndItsGridFollowThePageWidth();
    void dateEditsCompleteAndCheck();
    void resultGridColumns();
    void resultGridKeepsTabAndThePage();

private:
    QLineEdit *edit(const char *name) const { return m_started->find<QLineEdit>(QLatin1String(name)); }
    void focus(const char *name) const;
};

// Gives the named widget focus as a mouse click would, and fails with the name as message if the
// widget did not take it.
void TestConsultation::focus(const char *name) const
{
    QWidget *widget = m_started->find(QLatin1String(name));
    widget->setFocus(Qt::MouseFocusReason);
    QVERIFY2(widget->hasFocus(), name);
}

void TestConsultation::initialState()
{
    // Item 1 of the status group is selected at start; resultGridKeepsTabAndThePage later expects
    // item 0 after its accelerator.
    QCOMPARE(m_started->find<forms::RadioGroup>(QStringLiteral("Sit"))->itemIndex(), 1);
    const QList<std::pair<const char *, QString>> combos{{"CBComissao", "Todas"}, {"CBArquivoRetorno", "TODOS"},
                                                         {"CbTipoData", ""},      {"CTipoDup", ""},
                                                         {"CBEmail", ""},         {"CBTipoEnvioBoleto", ""}};
    for (const auto &[name, text] : combos) {
        auto *combo = m_started->find<QComboBox>(QLatin1String(name));
        QVERIFY2(combo, name);
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(combo->currentIndex() < 0, text.isEmpty());
    }
    QCOMPARE(edit("ENomeVend")->text(), QStringLiteral("TODOS"));
    // Only "CBSelecao" starts checked: the comparison yields true for that name and false for the
    // other four.
    for (const char *name : {"CDescontada", "CComBoleto", "CBSelecao", "CBSelecionar", "CSemRemessa"})
        QCOMPARE(m_started->find<QCheckBox>(QLatin1String(name))->isChecked(), QByteArray(name) == "CBSelecao");
    // The interest date shows underscores for its empty positions, while the two range dates below
    // show spaces, so their masks use different blank characters.
    QCOMPARE(edit("EDataJuros")->displayText(), QStringLiteral("__/__/____"));
    for (const char *name : {"EDataInicial", "EDataFinal"}) {
        QCOMPARE(edit(name)->displayText(), QStringLiteral("  /  /    "));
        // An empty range date must also leave the control's "Date" property invalid, not just its
        // text blank.
        QVERIFY(!m_started->find(QLatin1String(name))->property("Date").toDate().isValid());
    }
    for (const char *name : {"EDocumento", "EClienteCodigo", "NCliente", "ENotaFiscal", "ENossoNumero", "EdArqRemessa",
                             "Vendedor", "vlr1", "vlr2", "vlrJrs1", "vlrJrs2", "EProtocolo", "EObs", "EDuplicata",
                             "MEClienteVinculado", "MEClienteVinculadoNome", "EJuros", "EMulta"})
        QVERIFY2(edit(name)->text().isEmpty(), name);
    for (const char *name : {"DBLFat", "DBLocalizador", "DBLCidade", "DBLPrevisao", "dbcontab", "EUsuBaixa"})
        QVERIFY2(m_started->find<QComboBox>(QLatin1String(name))->currentText().isEmpty(), name);
}

void TestConsultation::tabWalksThePanelInItsOrder()
{
    // Buttons and filters interleave by top edge; read-only edits are skipped.
    const QStringList order{
        "BtOk", "BTimprimediario", "BtImpCust", "BPorCliente", "BitBtn1",                       // 0 - 4
        "EDocumento", "EClienteCodigo", "DBLFat", "ENotaFiscal",                                // 5 - 9
        "BtImprime", "BtFatura", "btRemessa", "BAbrirRemessa", "BtLimpar",                      // 10 - 14
        "EDataInicial", "EDataFinal", "CbTipoData", "CTipoDup", "ENossoNumero", "DBLocalizador", "EdArqRemessa",
        "BBoleto", "BitBtn3", "Btrecibo", "BParcial", "sBitBtn1",                               // 22 - 26
        "CBComissao", "Vendedor", "vlr1", "vlr2", "vlrJrs1", "vlrJrs2",                         // 27 - 33
        "BTMultiplo", "BReceberDuplicata", "BAlterarFormaPagamento",                            // 34 - 36
        "EJuros", "EMulta", "EDataJuros",                                                       // 37: the group box
        "CDescontada", "BConsultaAPI", "BtCurva",                                               // 38 - 40
        "DBLCidade", "EProtocolo", "DBLPrevisao", "dbcontab", "CBArquivoRetorno",               // 41 - 45
        "CComBoleto", "CBSelecao", "BJuroDetalhado", "Sit", "CBSelecionar", "EUsuBaixa",        // 46 - 51
        "CBEmail", "CBTipoEnvioBoleto", "EObs", "EDuplicata", "CSemRemessa", "MEClienteVinculado", // 52 - 57
        "DBGrid1"};
    // The walk starts on the first button and presses Tab once per remaining entry, comparing each
    // landing with the next name in the list.
    focus("BtOk");
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focused widget may be an inner part of a control. The owning control supplies the
        // object name, and a null result is reported as "(none)" so the failure message stays
        // readable.
        const forms::Control *control = forms::owningControl(QApplication::focusWidget());
        const QString reached = control ? control->widget()->objectName() : QStringLiteral("(none)");
        QVERIFY2(reached == order[step], qPrintable(QStringLiteral("Tab from %1 reached %2, expected %3")
                                                         .arg(order[step - 1], reached, order[step])));
    }
}

void TestConsultation::typedText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Rows give typed text and the text expected afterwards. Some edits upper-case, one caps its
    // length, and read-only edits keep their empty text.
    QTest::newRow("upper-case document") << "EDocumento" << "ab12c" << "AB12C";
    QTest::newRow("upper-case duplicate number") << "EDuplicata" << "dup-9x" << "DUP-9X";
    QTest::newRow("invoice keeps its case") << "ENotaFiscal" << "nf Abc" << "nf Abc";
    // Only the first five of the seven digits are kept.
    QTest::newRow("salesperson takes five characters") << "Vendedor" << "1234567" << "12345";
    QTest::newRow("read-only name") << "NCliente" << "abc" << "";
    // The total edit refuses typing just like the read-only name above.
    QTest::newRow("total edit") << "DBEdit21" << "123" << "";
}

void TestConsultation::typedText()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit *target = m_started->find<QLineEdit>(name);
    // Focus is set first so keyClicks reaches the edit's own key handling, including case
    // conversion and length limits.
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(target, typed);
    QCOMPARE(target->text(), shown);
}

void TestConsultation::buttonsCarryNoCommand()
{
    auto *window = qobject_cast<forms::Window *>(m_started->window());
    QTest::keyClicks(edit("EDocumento"), "abc");
    QTest::keyClicks(edit("EObs"), "nota");
    focus("EObs");
    // Alt+L fires the clear button's accelerator. The two checks below prove it changes nothing:
    // the document keeps its upper-cased "ABC" and the remark keeps "nota".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);  // "&Limpar"
    QCOMPARE(edit("EDocumento")->text(), QStringLiteral("ABC"));
    QCOMPARE(edit("EObs")->text(), QStringLiteral("nota"));

    auto *close = m_started->find<QAbstractButton>(QStringLiteral("BitBtn1"));
    QTest::mouseClick(close, Qt::LeftButton);
    // Clicking the close button sets a modal result, yet after pending events run the window and
    // the consultation page are still shown.
    QCOMPARE(window->modalResult(), 5);
    // Processing events lets any deferred reaction to the modal result happen before visibility is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    QVERIFY(m_started->find(QStringLiteral("PagConsulta"))->isVisible());

    // The partial-receipt and ABC-curve buttons show neither hidden grid.
    QTest::mouseClick(m_started->find<QAbstractButton>(QStringLiteral("BtCurva")), Qt::LeftButton);
    QTest::mouseClick(m_started->find<QAbstractButton>(QStringLiteral("BParcial")), Qt::LeftButton);
    for (const char *hidden : {"GParcial", "Panel22", "GCurvaABC"})
        QVERIFY(!m_started->find(QLatin1String(hidden))->isVisible());
}

void TestConsultation::pageRegions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The first four rows stack without gaps on the 1427-wide page: 0 + 231 = 231, 231 + 322 =
    // 553, 553 + 20 = 573, and the totals panel ends at 678.
    QTest::newRow("Panel11") << "Panel11" << QRect(0, 0, 1427, 231);
    QTest::newRow("DBGrid1") << "DBGrid1" << QRect(0, 231, 1427, 322);
    QTest::newRow("Panel15") << "Panel15" << QRect(0, 553, 1427, 20);
    QTest::newRow("PConsultaTotal") << "PConsultaTotal" << QRect(0, 573, 1427, 105);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(610, 101, 189, 52);
    // The totals grid sits 4 px inside the right and top edges of its panel: left = 1427 - 4 - 315
    // = 1108.
    QTest::newRow("DBGrid2") << "DBGrid2" << QRect(1427 - 4 - 315, 4, 315, 97);
    QTest::newRow("BitBtn5") << "BitBtn5" << QRect(4, 6, 88, 30);
}

void TestConsultation::pageRegions()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    // QWidget::geometry is relative to the parent, so each rectangle is in the coordinates of the
    // containing panel.
    QCOMPARE(m_started->find(name)->geometry(), place);
}

void TestConsultation::filterRows_data()
{
    // One row of controls per filter row and per button row, at their stored places.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<int>("top");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("filters 1") << QStringList{"EDocumento", "EClienteCodigo", "NCliente", "DBLFat", "ENotaFiscal"}
                               << QList<int>{4, 99, 142, 331, 517} << 15 << QList<int>{92, 43, 186, 181, 90};
    QTest::newRow("filters 2") << QStringList{"EDataInicial", "EDataFinal", "CbTipoData", "CTipoDup", "ENossoNumero", "DBLocalizador", "EdArqRemessa"}
                               << QList<int>{4, 103, 202, 288, 331, 407, 517} << 53 << QList<int>{95, 95, 83, 41, 74, 106, 90};
    QTest::newRow("filters 3") << QStringList{"CBComissao", "Vendedor", "ENomeVend", "vlr1", "vlr2", "vlrJrs1", "vlrJrs2"}
                               << QList<int>{5, 89, 132, 262, 331, 407, 517} << 91 << QList<int>{79, 43, 125, 65, 74, 106, 90};
    QTest::newRow("filters 4") << QStringList{"DBLCidade", "EProtocolo", "DBLPrevisao", "dbcontab", "CBArquivoRetorno"}
                               << QList<int>{3, 132, 261, 332, 517} << 130 << QList<int>{125, 125, 66, 181, 90};
    QTest::newRow("filters 5") << QStringList{"EObs", "EDuplicata"} << QList<int>{332, 424} << 170 << QList<int>{88, 88};
    QTest::newRow("filters 6") << QStringList{"MEClienteVinculado", "MEClienteVinculadoNome"} << QList<int>{4, 47} << 209
                               << QList<int>{43, 285};
    // Button columns sit 95 px apart and each button is 95 px wide, so buttons in a row touch.
    const QList<int> columns{610, 705, 800, 895, 990};
    const QList<int> buttonWidths{95, 95, 95, 95, 95};
    QTest::newRow("buttons 1") << QStringList{"BtOk", "BTimprimediario", "BtImpCust", "BPorCliente", "BitBtn1"} << columns << 2 << buttonWidths;
    QTest::newRow("buttons 2") << QStringList{"BtImprime", "BtFatura", "btRemessa", "BAbrirRemessa", "BtLimpar"} << columns << 32 << buttonWidths;
    QTest::newRow("buttons 3") << QStringList{"BBoleto", "BitBtn3", "Btrecibo", "BParcial", "sBitBtn1"} << columns << 62 << buttonWidths;
    // Shorter button rows are right-aligned to the same grid by dropping leading columns: mid(2)
    // starts "BTMultiplo" at 800, and rows 5 and 6 start at 895 and 990.
    QTest::newRow("buttons 4") << QStringList{"BTMultiplo", "BReceberDuplicata", "BAlterarFormaPagamento"} << columns.mid(2) << 92 << buttonWidths.mid(2);
    QTest::newRow("buttons 5") << QStringList{"BConsultaAPI", "BtCurva"} << columns.mid(3) << 122 << buttonWidths.mid(3);
    QTest::newRow("buttons 6") << QStringList{"BJuroDetalhado"} << columns.mid(4) << 152 << buttonWidths.mid(4);
    // The check box shares the top of button row 5 but starts at 799, one pixel left of the 800
    // column.
    QTest::newRow("check boxes") << QStringList{"CDescontada"} << QList<int>{799} << 122 << QList<int>{89};
}

void TestConsultation::filterRows()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, lefts);
    QFETCH(int, top);
    QFETCH(QList<int>, widths);
    // Only left, top and width are compared, so heights may differ within a row. The message
    // reports the actual position of the first control that does not match.
    for (int i = 0; i < names.size(); ++i) {
        const QRect r = m_started->find(names[i])->geometry();
        QVERIFY2(r.left() == lefts[i] && r.top() == top && r.width() == widths[i],
                 qPrintable(QStringLiteral("%1 at %2,%3 width %4").arg(names[i]).arg(r.left()).arg(r.top()).arg(r.width())));
    }
}

void TestConsultation::legend_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("left");
    QTest::addColumn<QColor>("colour");
    // Each legend key is a 13 x 13 shape on a row 4 px from the top of its panel, filled with the
    // given 0xRRGGBB colour.
    QTest::newRow("settled") << "Shape1" << 3 << QColor(0x76D1FF);
    QTest::newRow("open") << "Shape2" << 128 << QColor(0xFFFF00);
    QTest::newRow("overdue") << "Shape3" << 252 << QColor(0xD9534F);
    QTest::newRow("protest") << "Shape4" << 377 << QColor(0xFFC107);
    QTest::newRow("return file") << "Shape5" << 523 << QColor(0xA6CAF0);
    QTest::newRow("judicial") << "ShapeJudicial" << 692 << QColor(0xC3C3C3);
}

void TestConsultation::legend()
{
    QFETCH(QString, shape);
    QFETCH(int, left);
    QFETCH(QColor, colour);
    QWidget *key = m_started->find(shape);
    QCOMPARE(key->geometry(), QRect(left, 4, 13, 13));
    // Both the corner pixel and the centre pixel must carry the colour, so the shape's outline and
    // fill are drawn in the same colour.
    const QImage picture = key->grab().toImage();
    QCOMPARE(picture.pixelColor(0, 0), colour);
    QCOMPARE(picture.pixelColor(6, 6), colour);

    QWidget *records = m_started->find(QStringLiteral("LRegistro"));
    QVERIFY(records->isVisible());
    // The record-count label's right edge, mapped into page coordinates, must end 4 px inside the
    // 1427-wide page, at 1423.
    QCOMPARE(records->mapTo(m_started->find(QStringLiteral("PagConsulta")), QPoint(records->width(), 0)).x(), 1427 - 4);
    QVERIFY(!m_started->find(QStringLiteral("LEnviado"))->isVisible());
}

void TestConsultation::totalsAndItsGridFollowThePageWidth()
{
    // The two larger totals are 27 px high and the rest 24 px, independent of the window size set
    // below.
    for (const char *name : {"DBEdit21", "DBEdit23"})
        QCOMPARE(m_started->find(QLatin1String(name))->height(), 27);
    for (const char *name : {"DBEdit22", "DBEdit56", "DBEdit46", "DBEdit48", "DBEdit43", "DBEdit47", "DBEdit57", "DBEdit52"})
        QCOMPARE(m_started->find(QLatin1String(name))->height(), 24);

    auto *window = qobject_cast<forms::Window *>(m_started->window());
    window->showMaximizedForStart();
    // Maximised on the 1920 x 1080 screen, inside the frame the skin draws.
    QTRY_COMPARE(window->frameGeometry(), QRect(0, 0, 1920, 1080));
    // The page is taken as the client width less 8. For a 1912-wide client area, page would be
    // 1904 and the label below must end at 1900.
    const int page = window->clientRect().width() - 8;
    // The layout is run before geometry is read, so the sizes below reflect the maximised window.
    forms::layoutNow(window);
    QWidget *panel = m_started->find(QStringLiteral("PConsultaTotal"));
    QWidget *grid = m_started->find(QStringLiteral("DBGrid2"));
    // The totals grid keeps its 315 px width. right() + 1 is its exclusive right edge, which must
    // stay 4 px inside the panel, as at the design width.
    QCOMPARE(grid->width(), 315);
    QCOMPARE(grid->geometry().right() + 1, panel->width() - 4);
    QWidget *records = m_started->find(QStringLiteral("LRegistro"));
    QCOMPARE(records->mapTo(m_started->find(QStringLiteral("PagConsulta")), QPoint(records->width(), 0)).x(), page - 4);
}

void TestConsultation::dateEditsCompleteAndCheck()
{
    // The interest date's mask makes every position optional: one digit leaves silently.
    focus("EDataJuros");
    // Home puts the caret before the first mask position, so the digit fills the day.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab moves straight on to the next control, so no message box stops the focus.
    QCOMPARE(forms::owningControl(QApplication::focusWidget())->widget()->objectName(), QStringLiteral("CDescontada"));

    // Day and month only: the current year completes the date.
    focus("EDataInicial");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    // Four digits fill day and month and leave the year blank. Completion on leaving supplies the
    // year.
    QTest::keyClicks(QApplication::focusWidget(), "1503");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(edit("EDataInicial")->text(), QStringLiteral("15/03/2026"));
    // A completed valid date records no message box.
    QVERIFY(m_started->presenter->boxes.empty());

    // 31 February: "Invalid date." in a box titled with the application title; the focus stays.
    QCOMPARE(forms::owningControl(QApplication::focusWidget())->widget()->objectName(), QStringLiteral("EDataFinal"));
    // With the caret already in place after the Tab, eight digits fill day, month and year.
    QTest::keyClicks(QApplication::focusWidget(), "31022024");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Exactly one box is recorded. The focus check and text check below show the invalid text is
    // kept as typed and the edit is not left.
    QCOMPARE(m_started->presenter->boxes.size(), size_t(1));
    QCOMPARE(m_started->presenter->boxes[0].title, QStringLiteral("Contasreceber"));
    QCOMPARE(m_started->presenter->boxes[0].text, QStringLiteral("Invalid date."));
    QCOMPARE(forms::owningControl(QApplication::focusWidget())->widget()->objectName(), QStringLiteral("EDataFinal"));
    QCOMPARE(edit("EDataFinal")->text(), QStringLiteral("31/02/2024"));
}

void TestConsultation::resultGridColumns()
{
    auto *grid = m_started->find<forms::DbGrid>(QStringLiteral("DBGrid1"));
    const QStringList titles = testing::visibleGridTitles(grid);
    // Only visible titles are counted. "Tipo" at 10 and "tipo" at 24 are separate columns that
    // differ only in case.
    QCOMPARE(titles.size(), 61);
    QCOMPARE(titles.mid(0, 3), (QStringList{"Sel.", "Documento", "Empresa"}));
    QCOMPARE(titles[10], QStringLiteral("Tipo"));
    QCOMPARE(titles[24], QStringLiteral("tipo"));
    QCOMPARE(titles[25], QStringLiteral("Atrasado"));
    // No gap for the two hidden columns between "Obs. Baixas" and "Nome Fantasia".
    QCOMPARE(titles.indexOf(QStringLiteral("Nome Fantasia")), titles.indexOf(QStringLiteral("Obs. Baixas")) + 1);
    QCOMPARE(titles[57], QStringLiteral("Total  Bruto NF"));
    QCOMPARE(titles.last(), QStringLiteral("Linha Digitável"));

    // Display columns are indexed independently of the visible titles: index 62 is valid although
    // only 61 titles are visible.
    const QVariantList columns = grid->displayColumns();
    auto width = [&columns](int index) { return columns[index].toMap().value(QStringLiteral("width")).toInt(); };
    QCOMPARE(width(9), 64);  // "Data Pagamento", no width of its own
    QCOMPARE(width(0), 21);
    QCOMPARE(width(62), 177);
    QHeaderView *header = grid->horizontalHeader();
    // Header sections 42 and 43 are the two hidden columns that leave no gap in the title list.
    QVERIFY(header->isSectionHidden(42));
    QVERIFY(header->isSectionHidden(43));
    // The columns are wider than the viewport, so the grid must scroll horizontally.
    QVERIFY(grid->horizontalScrollBar()->maximum() > 0);

    // Dragging "Sel." to the right of "Documento" swaps the first two columns.
    QWidget *titleRow = header->viewport();
    // Press at the centre of "Sel." and release 3 px before the right end of "Documento", so the
    // drop lands just inside the second column.
    const int y = header->height() / 2;
    const int selCentre = header->sectionViewportPosition(0) + header->sectionSize(0) / 2;
    const int documentoEnd = header->sectionViewportPosition(1) + header->sectionSize(1) - 3;
    QTest::mousePress(titleRow, Qt::LeftButton, {}, QPoint(selCentre, y));
    // The small first move starts the section move before the cursor jumps to the target.
    QTest::mouseMove(titleRow, QPoint(selCentre + 10, y));
    QTest::mouseMove(titleRow, QPoint(documentoEnd, y));
    QTest::mouseRelease(titleRow, Qt::LeftButton, {}, QPoint(documentoEnd, y));
    QCOMPARE(testing::visibleGridTitles(grid).mid(0, 3), (QStringList{"Documento", "Sel.", "Empresa"}));
}

void TestConsultation::resultGridKeepsTabAndThePage()
{
    auto *grid = m_started->find<forms::DbGrid>(QStringLiteral("DBGrid1"));
    // A click at this point in the viewport selects a cell and gives the grid focus.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(100, 30));
    QCOMPARE(QApplication::focusWidget(), grid);
    // Tab, Shift+Tab, Ctrl+Tab and Down must all be consumed by the grid: focus stays on it and
    // the consultation page stays shown after each key.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                         std::pair{Qt::Key_Down, Qt::KeyboardModifiers()}}) {
        QTest::keyClick(grid, key, modifiers);
        QCOMPARE(QApplication::focusWidget(), grid);
        QVERIFY(m_started->find(QStringLiteral("PagConsulta"))->isVisible());
    }
    // A letter is passed on as an accelerator: "&Abertas" of the status radio group takes the focus.
    QTest::keyClick(grid, Qt::Key_Q);
    // The status group moves from its initial item 1 to item 0 and takes the focus away from the
    // grid.
    QCOMPARE(m_started->find<forms::RadioGroup>(QStringLiteral("Sit"))->itemIndex(), 0);
    QVERIFY(!grid->hasFocus());
}

QTEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
