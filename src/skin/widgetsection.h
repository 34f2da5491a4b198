#pragma once
// Which section of the active skin paints a widget. A widget made by a definition paints with its
// control's section; a part of such a control (the tab bar of a page control, the drop-down list
// of a combo box) paints with the control it belongs to; other widgets go by the engine's
// foreign-control map and its dialog and menu options.

#include <QColor>
#include <QString>

class QWidget;

namespace skin {

struct SectionStyle;

/// The section painting @p widget, or empty when the widget keeps the platform's look (or no skin
/// is active).
QString widgetSection(const QWidget *widget);
/// The style of widgetSection(), or null.
const SectionStyle *widgetStyle(const QWidget *widget);
/// Sections of containers and of inputs, as the sections table (forms/skinsections.h) says.
bool isContainerSection(const QString &section);
bool isInputSection(const QString &section);
/// The colour a skinned container is filled with: its stored colour where custom colour is set,
/// otherwise its section's normal fill.
QColor containerFill(const QWidget *container);

} // namespace skin
