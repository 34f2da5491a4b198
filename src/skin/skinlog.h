#pragma once
// The skin engine's log: every fall-back (a missing section, an unknown skin name, an unreadable
// skin file) is told here. Off by default, as the program writes nothing; enable it with the
// logging rule "contas.skin=true".

#include <QLoggingCategory>

namespace skin {
Q_DECLARE_LOGGING_CATEGORY(lcSkin)
}
