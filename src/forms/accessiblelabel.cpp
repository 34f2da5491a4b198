/*
 * Reports a Label to assistive tools. Its name falls back to the caption as read aloud, and it is
 * marked off screen when coveredByWindowedSibling finds a shown windowed sibling spanning it. It
 * also adds a labelled relation to the input its focusControl names.
 */
#include "forms/accessiblelabel.h"

#include "forms/accessiblenames.h"
#include "forms/control.h"
#include "forms/controls/label.h"

#include <algorithm>

namespace forms {

bool coveredByWindowedSibling(QWidget *control)
{
    const Control *own = Control::of(control);
    // A windowed control, a widget without Control data, or one with no container is never
    // reported as covered.
    if (!own || own->isWindowed() || !control->parentWidget())
        return false;
    const QList<QWidget *> siblings = control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(), [control](QWidget *sibling) {
        const Control *other = Control::of(sibling);
        // Only shown siblings whose geometry contains the whole control count; a partial overlap
        // leaves it reported as on screen.
        return other && other->isWindowed() && !sibling->isHidden() && sibling->geometry().contains(control->geometry());
    });
}

AccessibleLabel::AccessibleLabel(Label *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

Label *AccessibleLabel::label() const
{
    return static_cast<Label *>(widget());
}

QString AccessibleLabel::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    // An accessible name set on the widget is kept; only an empty one falls back to the caption.
    if (t == QAccessible::Name && text.isEmpty())
        text = readableCaption(label()->text(), label()->showAccelChar());
    return text;
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (coveredByWindowedSibling(label()))
        state.offscreen = true;
    return state;
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> AccessibleLabel::relations(QAccessible::Relation match) const
{
    auto relations = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label()->focusControl())
        if (QAccessibleInterface *input = QAccessible::queryAccessibleInterface(label()->focusControl()))
            relations.append({input, QAccessible::Labelled});
    return relations;
}

} // namespace forms
