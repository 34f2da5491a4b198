#pragma once
// The non-visual component that skins the window it belongs to: its frame and title bar are
// painted from a section (FORM) instead of the platform's, and it says whether controls that are
// not the program's own kinds are skinned in this window.

#include "forms/builder.h"
#include "forms/skinsections.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>

namespace skin {

class SkinFrame;

class SkinProvider : public QObject, public forms::Loadable {
    Q_OBJECT
    Q_PROPERTY(QString SkinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(bool ShowAnimation MEMBER m_showAnimation)
    Q_PROPERTY(bool BlendOnMove MEMBER m_blendOnMove)
    Q_PROPERTY(bool AllowForeignControls READ allowForeignControls WRITE setAllowForeignControls)
    Q_PROPERTY(bool ExtendedBorders MEMBER m_extendedBorders)
    Q_PROPERTY(QString TitleText MEMBER m_titleText)
    Q_PROPERTY(QFont TitleFont MEMBER m_titleFont)
    Q_PROPERTY(QColor TitleFontColor MEMBER m_titleFontColor)
    Q_PROPERTY(QVariantList TitleButtons MEMBER m_titleButtons)

public:
    explicit SkinProvider(QObject *parent = nullptr);
    ~SkinProvider() override;

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section) { m_section = section; }
    bool allowForeignControls() const { return m_allowForeign; }
    void setAllowForeignControls(bool allow) { m_allowForeign = allow; }

    /// The provider of @p window, or null.
    static const SkinProvider *of(const QWidget *window);

    /// Puts the skinned frame on the window the provider belongs to.
    void loaded() override;

private:
    QString m_section = forms::section::Form;
    bool m_showAnimation = false;
    bool m_blendOnMove = false;
    bool m_allowForeign = false;
    bool m_extendedBorders = false;
    // The added title text and buttons are kept as stored; this window has none.
    QString m_titleText;
    QFont m_titleFont;
    QColor m_titleFontColor;
    QVariantList m_titleButtons;
    SkinFrame *m_frame = nullptr;
};

} // namespace skin
