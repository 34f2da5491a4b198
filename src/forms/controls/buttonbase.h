#pragma once
// What image buttons and flat image buttons share: a caption with an "&" accelerator, an icon from
// an image list (or a picture of its own), and how the two are laid out on the face. Buttons carry
// no command: a click only emits clicked().

#include "forms/control.h"
#include "forms/imagelist.h"
#include "forms/storedpicture.h"

#include <QAbstractButton>
#include <QPointer>

namespace forms {

class ButtonBase : public QAbstractButton, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(forms::ImageList *Images READ images WRITE setImages)
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)
    Q_PROPERTY(QString Glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(int NumGlyphs READ numGlyphs WRITE setNumGlyphs)
    Q_PROPERTY(int Spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(int Margin READ margin WRITE setMargin)
    Q_PROPERTY(Layout Layout READ layout WRITE setLayout)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)

public:
    /// Where the icon stands relative to the caption.
    enum class Layout { GlyphLeft, GlyphRight, GlyphTop, GlyphBottom };
    Q_ENUM(Layout)

    explicit ButtonBase(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    /// The list the icon comes from; may be completed late (another top-level object) or vanish.
    ImageList *images() const { return m_images; }
    void setImages(ImageList *images);
    /// -1: no icon.
    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);
    /// A picture of the button's own, as an embedded resource path (":/..."): NumGlyphs images side
    /// by side (normal, then disabled). A bitmap (any name not ending in .png or .ico) takes the
    /// colour of its bottom-left pixel as transparent.
    QString glyph() const { return m_glyph; }
    void setGlyph(const QString &path);
    int numGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int count);
    /// Pixels between icon and caption.
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);
    /// Pixels from the edge to the icon; -1 centres icon and caption together.
    int margin() const { return m_margin; }
    void setMargin(int margin);
    Layout layout() const { return m_layout; }
    void setLayout(Layout layout);
    /// Whether a caption too long for one line wraps at spaces; forced line breaks always count.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    /// The icon as drawn now: from the image list, else the own picture; greyed while disabled.
    QPixmap currentIcon() const;

    bool hasAccelerator(QChar key) const override;
    void activateAccelerator(QChar key) override;

protected:
    /// Draws icon and caption inside @p face, by the layout, spacing and margin.
    void paintContent(QPainter &painter, const QRect &face) const;

private:
    QPointer<ImageList> m_images;
    int m_imageIndex = -1;
    QString m_glyph;
    QImage m_glyphImage;
    int m_numGlyphs = 1;
    int m_spacing = 4;
    int m_margin = -1;
    Layout m_layout = Layout::GlyphLeft;
    bool m_wordWrap = true;
};

} // namespace forms
