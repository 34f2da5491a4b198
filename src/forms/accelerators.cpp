/*
 * Finds and matches caption accelerators for the window's key preview. acceleratorOfKey turns a
 * key press into a character, and acceleratorTarget walks the shown, enabled controls depth first
 * for the first whose accelerator matches. marksAccelerator compares the two characters
 * case-folded. setButtonCaption keeps Qt from registering its own shortcut, so only this path acts
 * on accelerators.
 */
#include "forms/accelerators.h"

#include "forms/control.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

QChar acceleratorOf(const QString &caption)
{
    // The loop stops before the last character, so a trailing "&" marks nothing. In "A&&&B" the
    // pair at 1–2 is skipped and the "&" at 3 marks "B".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1];
        ++i;
    }
    return {};
}

bool marksAccelerator(const QString &caption, QChar key)
{
    const QChar marked = acceleratorOf(caption);
    return !marked.isNull() && !key.isNull() && marked.toCaseFolded() == key.toCaseFolded();
}

QChar acceleratorOfKey(const QKeyEvent &event, const Control *focused)
{
    // Keypad and Shift are masked out, so Alt+Shift+S still counts as Alt alone.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool alt = modifiers == Qt::AltModifier;
    if (!alt && (modifiers != Qt::NoModifier || (focused && focused->takesTypedText())))
        return {};
    QChar key;
    if (event.text().size() == 1 && event.text()[0].isLetterOrNumber())
        key = event.text()[0];
    else if ((event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) || (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9))
        key = QChar(event.key());
    return key;
}

Control *acceleratorTarget(QWidget *root, QChar key)
{
    for (Control *control : childControls(root)) {
        QWidget *widget = control->widget();
        if (widget->isHidden() || !widget->isEnabled())
            continue;
        if (control->hasAccelerator(key))
            return control;
        if (Control *inner = acceleratorTarget(widget, key))
            return inner;
    }
    return nullptr;
}

void setButtonCaption(QAbstractButton *button, const QString &caption)
{
    button->setText(caption);
    button->setShortcut(QKeySequence());
}

} // namespace forms
