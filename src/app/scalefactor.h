#pragma once
// QT_SCALE_FACTOR is Qt's own setting, and Qt 6.4 takes any number from it: 0, a negative number,
// NaN or a huge factor (1000) crashes the first paint inside Qt's border drawing. The program checks it before the
// QApplication exists and drops such a value, so it starts at scale 1.

#include <QByteArray>
#include <QString>

namespace app {

/// Whether @p value (as the variable holds it) is a scale factor Qt can paint with: a number above
/// 0 and at most 10.
bool isSensibleScaleFactor(const QByteArray &value);

/// Removes a set QT_SCALE_FACTOR that is not sensible from the environment. Returns the line that
/// says so, naming the variable, or nothing when the variable is unset, empty or sensible.
QString dropNonsensicalScaleFactor();

} // namespace app
