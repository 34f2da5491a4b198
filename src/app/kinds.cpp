#include "app/kinds.h"

#include "forms/controls/datamodule.h"
#include "forms/controls/label.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/panel.h"
#include "forms/controls/tabsheet.h"
#include "forms/controls/window.h"

namespace app {
namespace {

forms::KindRegistry buildRegistry()
{
    using namespace forms;
    KindRegistry kinds;
    kinds.add<Window, QWidget>(QStringLiteral("Window"));
    kinds.add<DataModule>(QStringLiteral("DataModule"));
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
