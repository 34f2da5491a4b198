#pragma once
// Conversions from stored values to the C++ and Qt types that components take.

#include "forms/definition.h"

#include <QColor>
#include <QFont>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QVariant>
#include <optional>

namespace forms {

std::optional<int> toInt(const Value &value, QString *error);
std::optional<bool> toBool(const Value &value, QString *error);
std::optional<QString> toText(const Value &value, QString *error);
/// #RRGGBB or a system colour name.
std::optional<QColor> toColour(const Value &value, QString *error);
/// "Family", points[, Bold][, Italic][, Underline]: pixel-sized, so the layout is density independent.
std::optional<QFont> toFont(const Value &value, QString *error);
/// The font of a family at a size in points with style words (Bold, Italic, Underline), pixel-sized.
std::optional<QFont> makeFont(const QString &family, double points, const QStringList &styles, QString *error);
std::optional<QStringList> toTextList(const Value &value, QString *error);
/// An identifier naming a key of @p enumeration, or for flags a list of such identifiers.
std::optional<int> toEnum(const Value &value, const QMetaEnum &enumeration, QString *error);

/// Pixel size of a font stored in points, for a layout made at 96 pixels per inch (8 pt = 11 px).
int pointsToPixels(double points);
/// A system colour by its stored name (ButtonFace, Window, WindowText, ...), invalid when unknown.
QColor systemColour(const QString &name);

/// Converts to what @p property takes. Item blocks become a list of maps (setting name -> value).
std::optional<QVariant> toVariant(const Value &value, const QMetaProperty &property, QString *error);

} // namespace forms
