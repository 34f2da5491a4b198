#include "app/scalefactor.h"

#include <cmath>

namespace app {
namespace {

constexpr char kVariable[] = "QT_SCALE_FACTOR";

} // namespace

bool isSensibleScaleFactor(const QByteArray &value)
{
    // Read as Qt reads it, so both agree on what the text says.
    bool ok = false;
    const double factor = value.toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0;
}

QString dropNonsensicalScaleFactor()
{
    const QByteArray value = qgetenv(kVariable);
    if (value.isEmpty() || isSensibleScaleFactor(value))
        return {};
    qunsetenv(kVariable);
    return QStringLiteral("%1=\"%2\" is not a positive number: ignored, starting at scale 1")
        .arg(QLatin1String(kVariable), QString::fromLocal8Bit(value));
}

} // namespace app
