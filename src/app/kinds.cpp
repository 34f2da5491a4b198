/*
 * Lists the kinds a definition may name, and builds the registry that the builder and the
 * application look kinds up in. The registry is built on the first call to standardKinds and held
 * in a function-local static. Every later caller gets the same instance by reference, so it
 * outlives each builder that uses it.
 */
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
    kinds.add<Window>();
    kinds.add<DataModule>();
    kinds.add<ImageList>();
    // This is the only kind registered with an argument: app::namedToneColour is handed to the
    // registry along with GlyphList.
    kinds.add<GlyphList>(&app::namedToneColour);
    kinds.add<Label>();
    kinds.add<Panel>();
    kinds.add<PageControl>();
    kinds.add<TabSheet>();
    kinds.add<GroupBox>();
    kinds.add<Shape>();
    kinds.add<Edit>();
    kinds.add<MaskEdit>();
    kinds.add<DateEdit>();
    kinds.add<DbDateEdit>();
    kinds.add<ComboBox>();
    kinds.add<CheckBox>();
    kinds.add<RadioGroup>();
    kinds.add<RadioButton>();
    kinds.add<ImageButton>();
    kinds.add<FlatImageButton>();
    kinds.add<DbEdit>();
    kinds.add<DbMemo>();
    kinds.add<DbLookupCombo>();
    kinds.add<DbNavigator>();
    kinds.add<DbGrid>();
    kinds.add<BarChart>();
    // The two skin kinds come from the skin library and are named with their namespace; everything
    // else comes from forms.
    kinds.add<skin::SkinManager>();
    kinds.add<skin::SkinProvider>();
    return kinds;
}

} // namespace

const forms::KindRegistry &standardKinds()
{
    // C++ initialises the static once, on the first call, even when several threads call at the
    // same time, and it is destroyed only at process exit.
    static const forms::KindRegistry kinds = buildRegistry();
    return kinds;
}

} // namespace app
