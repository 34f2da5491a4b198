#pragma once
// How the window reads to assistive tools (screen readers): every control gets the name a sighted
// user would read for it, once its definition has been loaded; windows, combo boxes and tab strips
// get interfaces of our own. Names only: focus links, accelerators and the tab walk stay as stored.

class QWidget;

namespace forms {

/// Names every control under @p root for assistive tools: inputs by the label that names them (see
/// accessiblenames.h), else by their bound field; buttons, check boxes, radio buttons, group boxes,
/// panels and pages by their caption as read aloud; a grid by its field-bound columns' purpose, else
/// its component name. Controls with a name of their own (the navigator's buttons) keep it.
void nameForAssistiveTools(QWidget *root);

/// Makes Qt ask us first for the interfaces of windows, combo boxes and tab strips. Once per process.
void installAccessibleInterfaces();

} // namespace forms
