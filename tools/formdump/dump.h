#pragma once
// formdump: one JSON object per line for every component of every top-level object of a started
// program, with its run-time geometry. The output is a stable contract read by later checks.

#include <QJsonObject>
#include <QTextStream>
#include <vector>

namespace forms {
class Application;
}

namespace formdump {

/// Dumps every component, selecting each reachable page of every page control in turn so that
/// `showing` tells whether the component is effectively visible while its own page is selected.
std::vector<QJsonObject> dumpAll(forms::Application &application);

} // namespace formdump
