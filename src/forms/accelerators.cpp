#include "forms/accelerators.h"

#include "forms/control.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace forms {

QChar acceleratorOf(const QString &caption)
{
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
    std::vector<std::pair<Control *, QWidget *>> children;
    for (QObject *object : root->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        Control *control = Control::of(object);
        if (widget && control && !widget->isWindow() && !widget->isHidden() && widget->isEnabled())
            children.emplace_back(control, widget);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto &a, const auto &b) { return a.first->storedIndex() < b.first->storedIndex(); });
    for (const auto &[control, widget] : children) {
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
