#include "app/kinds.h"

#include "app/tonecolours.h"
#include "forms/controls/datamodule.h"
#include "forms/controls/label.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/panel.h"
#include "forms/controls/tabsheet.h"
#include "forms/controls/window.h"
#include "forms/glyphlist.h"
#include "forms/imagelist.h"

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
    return kinds;
}

} // namespace

const forms::KindRegistry &standardKinds()
{
    static const forms::KindRegistry kinds = buildRegistry();
    return kinds;
}

} // namespace app
