#include "app/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace app {

void registerFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const char *name : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        QFile font(QStringLiteral(":/fonts/") + QLatin1String(name));
        if (font.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(font.readAll());
    }
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
}

} // namespace app
