#pragma once
// How the window reads to assistive tools (screen readers): every control gets the name a sighted
// user would read for it, once such a tool is there to read it; windows, combo boxes, tab strips,
// edits, memos and labels get interfaces of our own. Names only: focus links, accelerators and the
// tab walk stay as stored.

class QWidget;

namespace forms {

/// Names every control under @p root for assistive tools: inputs by the label that names them (see
/// accessiblenames.h), else by their bound field; buttons, check boxes, radio buttons, group boxes,
/// panels and pages by their caption as read aloud; a grid by its field-bound columns' purpose, else
/// its component name. Controls with a name of their own (the navigator's buttons) keep it.
/// The names are given when assistive tools first ask, that is when accessibility becomes active
/// (at once if it already is). Most runs have no such tool and never pay for them. Call once
/// @p root's definition is loaded, and again for a container whose content is built later.
void nameWhenAssistiveToolsAsk(QWidget *root);

/// Makes Qt ask us first for the interfaces of windows, combo boxes, tab strips, edits, memos and
/// labels, and watches for accessibility becoming active. Once per process.
void installAccessibleInterfaces();

} // namespace forms
