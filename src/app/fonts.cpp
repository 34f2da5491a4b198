/*
 * Makes the program's embedded font faces and face substitutions known to Qt once per process. It
 * also keeps a first Tahoma engine alive while the program's objects exist, so every later text
 * measurement uses a later engine.
 */
#include "app/fonts.h"

#include "forms/values.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

namespace app {

void registerFonts()
{
    // Later calls are no-ops. Registering a face empties Qt's font cache, so registering again,
    // for example when a Program is started a second time, would reload faces already in use.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const char *name : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        QFile font(QStringLiteral(":/fonts/") + QLatin1String(name));
        // A resource that fails to open is skipped without an error.
        if (font.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(font.readAll());
    }
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
}

EmbeddedFonts::EmbeddedFonts() : m_firstEngine(QStringLiteral("Tahoma"))
{
    registerFonts();
    // The window's text is 8 points; a style strategy of its own keeps this font apart from theirs.
    m_firstEngine.setPixelSize(forms::pointsToPixels(8));
    m_firstEngine.setStyleStrategy(QFont::NoFontMerging);
    // The result is thrown away; the call only forces the first engine to be created now.
    QFontMetrics(m_firstEngine).leading();
}

} // namespace app
