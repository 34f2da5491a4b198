#include "app/kinds.h"

#include "app/tonecolours.h"

#include "forms/controls/barchart.h"
#include "forms/controls/checkbox.h"
#include "forms/controls/combobox.h"
#include "forms/controls/datamodule.h"
#include "forms/controls/dateedit.h"
#include "forms/controls/dbdateedit.h"
#include "forms/controls/dbgrid.h"
#include "forms/controls/dbedit.h"
#include "forms/controls/dblookupcombo.h"
#include "forms/controls/dbmemo.h"
#include "forms/controls/dbnavigator.h"
#include "forms/controls/edit.h"
#include "forms/controls/flatimagebutton.h"
#include "forms/controls/groupbox.h"
#include "forms/controls/imagebutton.h"
#include "forms/controls/label.h"
#include "forms/controls/maskedit.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/panel.h"
#include "forms/controls/radiobutton.h"
#include "forms/controls/radiogroup.h"
#include "forms/controls/shape.h"
#include "forms/controls/tabsheet.h"
#include "forms/controls/window.h"
#include "forms/glyphlist.h"
#include "forms/imagelist.h"
#include "skin/skinmanager.h"
#include "skin/skinprovider.h"

namespace app {
namespace {

forms::KindRegistry buildRegistry()
{
    using namespace forms;
    KindRegistry kinds;
    kinds.add<Window, QWidget>(QStringLiteral("Window"));
    kinds.add<DataModule>(QStringLiteral("DataModule"));
    kinds.add<ImageList>(QStringLiteral("ImageList"));
    kinds.add(QStringLiteral("GlyphList"),
              [](QObject *parent) -> QObject * { return new GlyphList(parent, &app::namedToneColour); });
    kinds.add<Label, QWidget>(QStringLiteral("Label"));
    kinds.add<Panel, QWidget>(QStringLiteral("Panel"));
    kinds.add<PageControl, QWidget>(QStringLiteral("PageControl"));
    kinds.add<TabSheet, QWidget>(QStringLiteral("TabSheet"));
    kinds.add<GroupBox, QWidget>(QStringLiteral("GroupBox"));
    kinds.add<Shape, QWidget>(QStringLiteral("Shape"));
    kinds.add<Edit, QWidget>(QStringLiteral("Edit"));
    kinds.add<MaskEdit, QWidget>(QStringLiteral("MaskEdit"));
    kinds.add<DateEdit, QWidget>(QStringLiteral("DateEdit"));
    kinds.add<DbDateEdit, QWidget>(QStringLiteral("DbDateEdit"));
    kinds.add<ComboBox, QWidget>(QStringLiteral("ComboBox"));
    kinds.add<CheckBox, QWidget>(QStringLiteral("CheckBox"));
    kinds.add<RadioGroup, QWidget>(QStringLiteral("RadioGroup"));
    kinds.add<RadioButton, QWidget>(QStringLiteral("RadioButton"));
    kinds.add<ImageButton, QWidget>(QStringLiteral("ImageButton"));
    kinds.add<FlatImageButton, QWidget>(QStringLiteral("FlatImageButton"));
    kinds.add<DbEdit, QWidget>(QStringLiteral("DbEdit"));
    kinds.add<DbMemo, QWidget>(QStringLiteral("DbMemo"));
    kinds.add<DbLookupCombo, QWidget>(QStringLiteral("DbLookupCombo"));
    kinds.add<DbNavigator, QWidget>(QStringLiteral("DbNavigator"));
    kinds.add<DbGrid, QWidget>(QStringLiteral("DbGrid"));
    kinds.add<BarChart, QWidget>(QStringLiteral("BarChart"));
    kinds.add<skin::SkinManager>(QStringLiteral("SkinManager"));
    kinds.add<skin::SkinProvider>(QStringLiteral("SkinProvider"));
    return kinds;
}

} // namespace

const forms::KindRegistry &standardKinds()
{
    static const forms::KindRegistry kinds = buildRegistry();
    return kinds;
}

} // namespace app
