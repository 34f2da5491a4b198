#pragma once
// Accelerators: the character after "&" in a caption. The window looks them up among its shown,
// enabled controls when a key is pressed (see Window's key preview).

#include <QChar>
#include <QString>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace forms {

class Control;

/// The character @p caption marks with "&" ("&&" stands for an ampersand), or a null QChar.
QChar acceleratorOf(const QString &caption);

/// Whether @p caption marks @p key, regardless of case.
bool marksAccelerator(const QString &caption, QChar key);

/// The accelerator a key press asks for: Alt with a character always, the plain character (Shift
/// allowed) only when the focused control takes no typed text. Null when the press asks for none.
QChar acceleratorOfKey(const QKeyEvent &event, const Control *focused);

/// The first control of @p root (depth first, stored order) that is shown, enabled and has @p key;
/// null when there is none. Hidden or disabled containers hide everything inside them.
Control *acceleratorTarget(QWidget *root, QChar key);

/// Sets a button's caption without the Alt shortcut Qt would register for its "&": the window's
/// key preview handles every accelerator, with the rules above.
void setButtonCaption(QAbstractButton *button, const QString &caption);

} // namespace forms
