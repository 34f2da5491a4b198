#include "app/scalefactor.h"

namespace app {
namespace {

constexpr char kVariable[] = "QT_SCALE_FACTOR";
// Far beyond any screen's scaling; at 1000 the window's backing store cannot be allocated
// and Qt 6.4 crashes the same way.
constexpr double kLargest = 10;

} // namespace

bool isSensibleScaleFactor(const QByteArray &value)
{
    // Read as Qt reads it, so both agree on what the text says.
    bool ok = false;
    const double factor = value.toDouble(&ok);
    // Written so that NaN, which fails every comparison, is refused too.
    return ok && factor > 0 && factor <= kLargest;
}

QString dropNonsensicalScaleFactor()
{
    const QByteArray value = qgetenv(kVariable);
    if (value.isEmpty() || isSensibleScaleFactor(value))
        return {};
    qunsetenv(kVariable);
    return QStringLiteral("%1=\"%2\" is not a scale factor from above 0 to 10: ignored, starting at scale 1")
        .arg(QLatin1String(kVariable), QString::fromLocal8Bit(value));
}

} // namespace app
