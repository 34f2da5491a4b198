#include "skin/skinlog.h"

namespace skin {
// Critical is the least severe level that stays on; the engine logs nothing at that level.
Q_LOGGING_CATEGORY(lcSkin, "contas.skin", QtCriticalMsg)
}
