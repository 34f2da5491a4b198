#pragma once
// What every visual component of a definition shares, whatever Qt widget realises it: its stored
// rectangle, docking side, anchors, tab order and tab stop. Kinds inherit their Qt widget and Control.

#include "forms/docking.h"

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace forms {

struct Property;

class Control {
public:
    /// @p widget is the kind itself, as the Qt widget it inherits.
    explicit Control(QWidget *widget);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    /// Order of creation: the stored order of the definition, whatever the stacking order is now.
    quint64 storedIndex() const { return m_storedIndex; }

    QWidget *widget() { return m_widget; }
    const QWidget *widget() const { return m_widget; }

    /// The control found behind a widget, or null for widgets that no definition made.
    static Control *of(QObject *object);

    Align align() const { return m_align; }
    void setAlign(Align align) { m_align = align; }
    QRect storedRect() const { return m_stored; }
    void setStoredRect(const QRect &rect) { m_stored = rect; }
    int anchors() const { return m_anchors; }
    void setAnchors(int anchors) { m_anchors = anchors; }
    int tabOrder() const { return m_tabOrder; }
    void setTabOrder(int order) { m_tabOrder = order; }
    bool tabStop() const { return m_tabStop; }
    /// Stores the setting; a kind that takes the focus becomes a Tab stop or only takes clicks.
    virtual void setTabStop(bool stop);
    /// The section the skin paints this control with: the stored one, else the kind's own.
    QString effectiveSkinSection() const { return m_skinSection.isEmpty() ? defaultSkinSection() : m_skinSection; }
    /// The kind's own skin section (forms/skinsections.h); empty for kinds the skin leaves native.
    virtual QString defaultSkinSection() const { return {}; }
    /// Whether an active skin fills this control with its stored colour instead of its section's.
    bool skinCustomColor() const { return m_skinCustomColor; }
    /// The colour stored in the definition, invalid when none was stored.
    QColor storedColor() const { return m_storedColor; }

    /// The result code clicking this control gives its window (1 OK, 2 Cancel, 6 Yes, 7 No, ...);
    /// 0 for none. The skin colours buttons by it.
    virtual int resultCode() const { return 0; }

    /// Non-windowed controls (labels, shapes, flat buttons) take no focus and are drawn beneath the
    /// windowed controls of their container; docking meets them first.
    virtual bool isWindowed() const { return true; }
    virtual bool isTabSheet() const { return false; }
    /// The container's border and bevels, which docking keeps free.
    virtual QMargins dockInsets() const { return {}; }
    /// The client size the container was laid out with (anchoring moves children by the difference).
    virtual QSize storedClientSize() const { return m_stored.size(); }
    /// The size docking gives this control along its docked side; a panel sized to its content
    /// overrides it.
    virtual QSize dockSize() const { return m_stored.size(); }
    /// Whether the tab walk may stop here. Containers that are not tab stops pass on to their children.
    virtual bool acceptsTabFocus() const;
    /// Places this container's children now, even while it is hidden.
    virtual void placeChildrenNow();
    /// Called once the control's stored settings are in, before its children are made: the parts
    /// Qt polished while the control was made (a scroll bar it measured) are polished again.
    void settingsApplied();
    /// Prepares a top-level control to open maximised; false for kinds that open only as designed.
    virtual bool showMaximizedForStart() { return false; }
    /// Grids keep Tab with any modifier for themselves: Ctrl+Tab then switches no page.
    virtual bool keepsTabKeys() const { return false; }
    /// Whether typed characters are this control's input (edits, combo boxes, editing grids): while
    /// it has the focus an accelerator needs Alt; otherwise the plain letter serves too.
    virtual bool takesTypedText() const { return false; }
    /// Whether one of this control's captions marks @p key with "&" (compared regardless of case).
    virtual bool hasAccelerator(QChar key) const
    {
        Q_UNUSED(key);
        return false;
    }
    /// Acts on an accelerator that hasAccelerator() confirmed: clicks, selects or moves the focus.
    /// Called only for controls that are shown and enabled.
    virtual void activateAccelerator(QChar key) { Q_UNUSED(key); }

    /// Applies a setting shared by every control (Left, Top, Width, Height, Align, Anchors, TabOrder,
    /// TabStop, Visible, Enabled, Font, FontColor, Color, Hint, ShowHint, SkinSection, SkinCustomColor).
    /// Returns false when @p property is not one of them; sets @p error when its value is wrong.
    bool applyCommonSetting(const Property &property, QString *error);

protected:
    /// Kinds whose colour means something other than the background override this.
    virtual void applyStoredColor(const QColor &color);
    virtual void applyStoredFontColor(const QColor &color);

private:
    struct CommonSetting;
    static const CommonSetting *commonSetting(const QString &name);

    QWidget *m_widget;
    quint64 m_storedIndex;
    Align m_align = Align::None;
    QRect m_stored;
    int m_anchors = kDefaultAnchors;
    int m_tabOrder = -1;
    bool m_tabStop = true;
    QString m_skinSection;
    bool m_skinCustomColor = false;
    QColor m_storedColor;
};

/// The controls directly inside @p container (none of them a window), in stored order: raising
/// and lowering reorder a widget's children, while docking, accelerators and the tab walk follow
/// the order of the definition.
std::vector<Control *> childControls(const QWidget *container);

} // namespace forms
