/*
 * Keeps the embedded icon font registered for the process while any IconFont lives, and builds
 * fonts and glyph drawing on it. The holder count and font id are shared across the file: the
 * first constructor loads the resource and the last destructor removes the font.
 */
#include "skin/iconfont.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>

namespace skin {
namespace {

int s_holders = 0;
int s_fontId = -1;

} // namespace

IconFont::IconFont()
{
    if (s_holders++ > 0)
        return;
    QFile file(QStringLiteral(":/fonts/fontawesome-webfont.ttf"));
    if (file.open(QIODevice::ReadOnly))
        s_fontId = QFontDatabase::addApplicationFontFromData(file.readAll());
}

IconFont::~IconFont()
{
    // A failed load leaves the id negative, so the last holder has nothing to remove.
    if (--s_holders > 0 || s_fontId < 0)
        return;
    QFontDatabase::removeApplicationFont(s_fontId);
    s_fontId = -1;
}

bool IconFont::isRegistered()
{
    return s_fontId >= 0;
}

QFont IconFont::font(int pixelSize)
{
    QFont font(family());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void drawGlyph(QPainter &painter, const QRectF &rect, Glyph glyph, const QColor &colour, int pixelSize)
{
    painter.save();
    painter.setFont(IconFont::font(pixelSize));
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, QString(QChar(char16_t(glyph))));
    painter.restore();
}

} // namespace skin
