/*
 * ButtonBase keeps the icon sources and layout settings its button subclasses share, and draws the
 * icon and caption into a face rectangle that the subclass supplies. Each setter stores its value
 * and schedules a repaint. currentIcon picks the image-list image first, falls back to a frame of
 * the glyph strip, and greys the result while disabled. paintContent measures the caption in the
 * room left after the icon, gap and margin, then places icon and caption one after the other along
 * the layout's main axis. An accelerator clicks the button.
 */
#include "forms/controls/buttonbase.h"

#include "forms/accelerators.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace forms {

ButtonBase::ButtonBase(QWidget *parent) : QAbstractButton(parent), Control(this) {}

void ButtonBase::setCaption(const QString &caption)
{
    setButtonCaption(this, caption);
    update();
}

void ButtonBase::setImages(ImageList *images)
{
    m_images = images;
    update();
}

void ButtonBase::setImageIndex(int index)
{
    m_imageIndex = index;
    update();
}

void ButtonBase::setGlyph(const QString &path)
{
    m_glyph = path;
    // The suffix is the text after the last dot, lowercased: "Logo.PNG" gives png. A path with no
    // dot never matches, so it is read as a bitmap.
    const QString suffix = path.section(u'.', -1).toLower();
    const PictureFormat format = suffix == QLatin1String("png")   ? PictureFormat::Png
                                 : suffix == QLatin1String("ico") ? PictureFormat::Icon
                                                                  : PictureFormat::Bitmap;
    m_glyphImage = decodePicture({path, format, path});
    update();
}

void ButtonBase::setNumGlyphs(int count)
{
    // Counts below 1 are clamped to 1, which keeps the division in currentIcon from dividing by
    // zero.
    m_numGlyphs = std::max(1, count);
    update();
}

void ButtonBase::setSpacing(int spacing)
{
    m_spacing = spacing;
    update();
}

void ButtonBase::setMargin(int margin)
{
    m_margin = margin;
    update();
}

void ButtonBase::setLayout(Layout layout)
{
    m_layout = layout;
    update();
}

void ButtonBase::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    update();
}

QPixmap ButtonBase::currentIcon() const
{
    QImage image;
    bool drawnDisabled = false;
    // The image list wins when an index is set and the list still exists; QPointer becomes null
    // once the list is destroyed.
    if (m_images && m_imageIndex >= 0)
        image = m_images->image(m_imageIndex, m_images->slotSize());
    if (image.isNull() && !m_glyphImage.isNull()) {
        // The glyph is split into equal frames. For example, 64 pixels wide with 2 glyphs gives
        // two 32-pixel frames, and the disabled frame starts at x = 32.
        const int width = m_glyphImage.width() / m_numGlyphs;
        // With a single glyph there is no disabled frame, so the normal frame is taken and greyed
        // below.
        drawnDisabled = !isEnabled() && m_numGlyphs > 1;
        image = m_glyphImage.copy(drawnDisabled ? width : 0, 0, width, m_glyphImage.height());
    }
    if (image.isNull())
        return {};
    const QPixmap pixmap = QPixmap::fromImage(image);
    // A disabled frame taken from the strip is already drawn for that state, so it is returned
    // without further greying.
    if (isEnabled() || drawnDisabled)
        return pixmap;
    // A disabled icon is greyed as the style greys any disabled picture.
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
}

bool ButtonBase::hasAccelerator(QChar key) const
{
    return marksAccelerator(text(), key);
}

void ButtonBase::activateAccelerator(QChar)
{
    click();
}

void ButtonBase::paintContent(QPainter &painter, const QRect &face) const
{
    const QPixmap icon = currentIcon();
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so high-DPI icons take
    // their logical size.
    const QSize iconSize = icon.isNull() ? QSize(0, 0) : icon.deviceIndependentSize().toSize();
    const QString caption = text();
    const bool horizontal = m_layout == Layout::GlyphLeft || m_layout == Layout::GlyphRight;
    const bool iconFirst = m_layout == Layout::GlyphLeft || m_layout == Layout::GlyphTop;
    // The spacing applies only when both an icon and a caption are present.
    const int gap = !icon.isNull() && !caption.isEmpty() ? m_spacing : 0;
    // A negative margin means centring, so it takes no room when the caption's space is measured.
    const int margin = std::max(0, m_margin);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (m_wordWrap ? Qt::TextWordWrap : 0);

    QSize room = face.size();
    if (horizontal)
        room.rwidth() -= iconSize.width() + gap + margin;
    else
        room.rheight() -= iconSize.height() + gap + margin;
    // The room is kept at least 1×1 so that wrapping in boundingRect always has a positive width
    // to work with.
    room = room.expandedTo(QSize(1, 1));
    const QSize textSize = caption.isEmpty() ? QSize(0, 0) : fontMetrics().boundingRect(QRect(QPoint(), room), flags, caption).size();

    // Icon and caption form one block, centred on the face unless a margin pins it to the edge.
    const int iconExtent = horizontal ? iconSize.width() : iconSize.height();
    const int textExtent = horizontal ? textSize.width() : textSize.height();
    const int faceExtent = horizontal ? face.width() : face.height();
    const int total = iconExtent + gap + textExtent;
    // Example: a horizontal face 100 wide at x 0, with a 16-pixel icon, a gap of 4 and text 40
    // wide, gives a total of 60. A margin of -1 starts the block at 20; a margin of 5 starts it at
    // 5.
    const int start = (horizontal ? face.left() : face.top()) + (m_margin < 0 ? (faceExtent - total) / 2 : margin);
    // For GlyphRight in that example, the text starts at 20 and the icon at 20 + 40 + 4 = 64.
    const int iconStart = iconFirst ? start : start + textExtent + gap;
    const int textStart = iconFirst ? start + iconExtent + gap : start;

    QRect iconRect;
    QRect textRect;
    if (horizontal) {
        // Across the main axis, the icon is centred and the text rectangle spans the whole face.
        iconRect = QRect(QPoint(iconStart, face.top() + (face.height() - iconSize.height()) / 2), iconSize);
        textRect = QRect(textStart, face.top(), textExtent, face.height());
    } else {
        iconRect = QRect(QPoint(face.left() + (face.width() - iconSize.width()) / 2, iconStart), iconSize);
        textRect = QRect(face.left(), textStart, face.width(), textExtent);
    }
    if (!icon.isNull())
        painter.drawPixmap(iconRect, icon);
    if (!caption.isEmpty())
        style()->drawItemText(&painter, textRect, flags, palette(), isEnabled(), caption, QPalette::ButtonText);
}

} // namespace forms
