#pragma once
// The skin sections, in one table: the names a control's SkinSection setting and the kinds use,
// the section whose settings a skin's section starts from (so a skin that leaves COMBOBOX out paints
// combo boxes as edits), and what the skin does with a section's controls. The definitions name
// sections and skins define them, so both layers read this one list.

#include <QLatin1String>
#include <QStringView>

namespace forms::section {

inline constexpr QLatin1String Form("FORM");
inline constexpr QLatin1String Panel("PANEL");
inline constexpr QLatin1String TabSheet("TABSHEET");
inline constexpr QLatin1String PageControl("PAGECONTROL");
inline constexpr QLatin1String GroupBox("GROUPBOX");
inline constexpr QLatin1String Label("LABEL");
inline constexpr QLatin1String Edit("EDIT");
inline constexpr QLatin1String ComboBox("COMBOBOX");
inline constexpr QLatin1String CheckBox("CHECKBOX");
inline constexpr QLatin1String Menu("MENU");
inline constexpr QLatin1String Button("BUTTON");
inline constexpr QLatin1String ToolButton("TOOLBUTTON");

enum class Role {
    Plain,
    /// Colours only its own surface, so that controls with the platform's look inside keep it.
    Container,
    /// A button that is part of such a control (a date edit's drop-down button) is drawn as part
    /// of the field, not as a button of its own.
    Input,
};

struct Row {
    QLatin1String name;
    QLatin1String fallback;  ///< empty: the built-in style
    Role role;
};

inline constexpr Row kSections[]{
    {Form, {}, Role::Container},
    {Panel, Form, Role::Container},
    {TabSheet, Panel, Role::Container},
    {PageControl, Panel, Role::Container},
    {GroupBox, Panel, Role::Container},
    {Label, Panel, Role::Container},
    {Edit, {}, Role::Input},
    {ComboBox, Edit, Role::Input},
    {CheckBox, Edit, Role::Plain},
    {Menu, Edit, Role::Plain},
    {Button, {}, Role::Plain},
    {ToolButton, Button, Role::Plain},
};

/// The row of @p name; null for a section of a skin's own that the table does not hold.
inline const Row *find(QStringView name)
{
    for (const Row &row : kSections)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace forms::section
