#include "skin/sectionstyle.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace skin {
namespace {

enum class Part { Color, Text, Border, Glyph, Title, TitleText };

const QHash<QString, Part> &parts()
{
    static const QHash<QString, Part> table{
        {QStringLiteral("Color"), Part::Color},   {QStringLiteral("Text"), Part::Text},
        {QStringLiteral("Border"), Part::Border}, {QStringLiteral("Glyph"), Part::Glyph},
        {QStringLiteral("Title"), Part::Title},   {QStringLiteral("TitleText"), Part::TitleText},
    };
    return table;
}

const QHash<QString, State> &states()
{
    static const QHash<QString, State> table{
        {QStringLiteral("Hot"), State::Hot},
        {QStringLiteral("Pressed"), State::Pressed},
        {QStringLiteral("Disabled"), State::Disabled},
    };
    return table;
}

std::optional<QColor> parseColour(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    return QColor(trimmed);
}

std::optional<Fill> parseFill(const QString &text)
{
    const QStringList colours = text.split(u',');
    if (colours.size() > 2)
        return std::nullopt;
    Fill fill;
    const auto top = parseColour(colours[0]);
    if (!top)
        return std::nullopt;
    fill.top = *top;
    if (colours.size() == 2) {
        const auto bottom = parseColour(colours[1]);
        if (!bottom)
            return std::nullopt;
        fill.bottom = *bottom;
    }
    return fill;
}

std::optional<int> parseInt(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

/// A plain file name of an image entry: no folders, nothing that could leave the skin folder.
bool isEntryName(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_. -]{0,63}$"));
    return pattern.match(text).hasMatch() && !text.contains(QStringLiteral(".."));
}

QString setPart(SectionStyle &style, Part part, State state, const QString &value)
{
    StateLook &body = style.body[size_t(state)];
    StateLook &title = style.title[size_t(state)];
    if (part == Part::Color || part == Part::Title) {
        const auto fill = parseFill(value);
        if (!fill)
            return QStringLiteral("expected #RRGGBB or #RRGGBB, #RRGGBB, found \"%1\"").arg(value);
        (part == Part::Color ? body : title).fill = *fill;
        return {};
    }
    const auto colour = parseColour(value);
    if (!colour)
        return QStringLiteral("expected #RRGGBB, found \"%1\"").arg(value);
    switch (part) {
    case Part::Text: body.text = *colour; break;
    case Part::Border: body.border = *colour; break;
    case Part::Glyph: body.glyph = *colour; break;
    case Part::TitleText: title.text = *colour; break;
    case Part::Color:
    case Part::Title: break;
    }
    return {};
}

/// Copies one part of a state look to another state.
void copyPart(SectionStyle &style, Part part, State from, State to)
{
    const StateLook &source = style.body[size_t(from)];
    StateLook &target = style.body[size_t(to)];
    switch (part) {
    case Part::Color: target.fill = source.fill; break;
    case Part::Text: target.text = source.text; break;
    case Part::Border: target.border = source.border; break;
    case Part::Glyph: target.glyph = source.glyph; break;
    case Part::Title: style.title[size_t(to)].fill = style.title[size_t(from)].fill; break;
    case Part::TitleText: style.title[size_t(to)].text = style.title[size_t(from)].text; break;
    }
}

} // namespace

QColor Fill::average() const
{
    if (!isGradient())
        return top;
    return blend(top, bottom, 0.5);
}

QColor blend(const QColor &from, const QColor &to, double amount)
{
    auto mix = [amount](int a, int b) { return int(a + (b - a) * amount + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

SectionStyle builtInStyle()
{
    SectionStyle style;
    const StateLook normal{{QColor(0xF0F0F0), {}}, QColor(0, 0, 0), QColor(0xA0A0A0), {}};
    style.body = {normal, normal, normal, normal};
    style.body[size_t(State::Hot)].fill.top = QColor(0xE5F1FB);
    style.body[size_t(State::Hot)].border = QColor(0x0078D7);
    style.body[size_t(State::Pressed)].fill.top = QColor(0xCCE4F7);
    style.body[size_t(State::Pressed)].border = QColor(0x005499);
    style.body[size_t(State::Disabled)].text = QColor(0x838383);
    style.body[size_t(State::Disabled)].border = QColor(0xBFBFBF);
    const StateLook title{{QColor(0xFFFFFF), {}}, QColor(0, 0, 0), QColor(0xA0A0A0), {}};
    style.title = {title, title, title, title};
    style.title[size_t(State::Disabled)].text = QColor(0x999999);
    style.light = QColor(0xFFFFFF);
    style.shadow = QColor(0xA0A0A0);
    style.selection = QColor(0x0078D7);
    style.selectionText = QColor(0xFFFFFF);
    style.focus = QColor(0x0078D7);
    return style;
}

QString fallbackSection(const QString &section)
{
    static const QHash<QString, QString> order{
        {QStringLiteral("COMBOBOX"), QStringLiteral("EDIT")},
        {QStringLiteral("CHECKBOX"), QStringLiteral("EDIT")},
        {QStringLiteral("MENU"), QStringLiteral("EDIT")},
        {QStringLiteral("TOOLBUTTON"), QStringLiteral("BUTTON")},
        {QStringLiteral("PAGECONTROL"), QStringLiteral("PANEL")},
        {QStringLiteral("TABSHEET"), QStringLiteral("PANEL")},
        {QStringLiteral("GROUPBOX"), QStringLiteral("PANEL")},
        {QStringLiteral("LABEL"), QStringLiteral("PANEL")},
        {QStringLiteral("PANEL"), QStringLiteral("FORM")},
    };
    return order.value(section);
}

QString applySetting(SectionStyle &style, const QString &key, const QString &value)
{
    const QString partName = key.section(u'.', 0, 0);
    const QString stateName = key.section(u'.', 1);
    if (parts().contains(partName)) {
        if (!stateName.isEmpty() && !states().contains(stateName))
            return QStringLiteral("unknown state %1").arg(stateName);
        const State state = stateName.isEmpty() ? State::Normal : states().value(stateName);
        return setPart(style, parts().value(partName), state, value);
    }
    if (!stateName.isEmpty())
        return QStringLiteral("%1 has no states").arg(partName);
    if (key == QLatin1String("Radius") || key == QLatin1String("BorderWidth")) {
        const auto number = parseInt(value, 0, key == QLatin1String("Radius") ? 16 : 4);
        if (!number)
            return QStringLiteral("%1 out of range: \"%2\"").arg(key, value);
        (key == QLatin1String("Radius") ? style.radius : style.borderWidth) = *number;
        return {};
    }
    if (key == QLatin1String("Texture")) {
        // "none" stops a texture the fallback section has.
        if (value == QLatin1String("none")) {
            style.texture.clear();
            return {};
        }
        if (!isEntryName(value))
            return QStringLiteral("not a plain file name: \"%1\"").arg(value);
        style.texture = value;
        return {};
    }
    static const QHash<QString, QColor SectionStyle::*> scalars{
        {QStringLiteral("Light"), &SectionStyle::light},
        {QStringLiteral("Shadow"), &SectionStyle::shadow},
        {QStringLiteral("Selection"), &SectionStyle::selection},
        {QStringLiteral("SelectionText"), &SectionStyle::selectionText},
        {QStringLiteral("Focus"), &SectionStyle::focus},
    };
    if (!scalars.contains(key))
        return QStringLiteral("unknown setting %1").arg(key);
    const auto colour = parseColour(value);
    if (!colour)
        return QStringLiteral("expected #RRGGBB, found \"%1\"").arg(value);
    style.*scalars.value(key) = *colour;
    return {};
}

void completeStates(SectionStyle &style, const QStringList &given)
{
    auto has = [&given](const QString &part, const char *state) {
        return given.contains(state ? part + u'.' + QLatin1String(state) : part);
    };
    for (auto it = parts().cbegin(); it != parts().cend(); ++it) {
        const QString &name = it.key();
        const Part part = it.value();
        if (has(name, nullptr) && !has(name, "Hot"))
            copyPart(style, part, State::Normal, State::Hot);
        if ((has(name, nullptr) || has(name, "Hot")) && !has(name, "Pressed"))
            copyPart(style, part, State::Hot, State::Pressed);
        if (has(name, nullptr) && !has(name, "Disabled"))
            copyPart(style, part, State::Normal, State::Disabled);
    }
    // Disabled text is the normal text faded into the fill it stands on, unless the section says.
    StateLook &normal = style.body[size_t(State::Normal)];
    StateLook &disabled = style.body[size_t(State::Disabled)];
    const bool baseChanged = has(QStringLiteral("Text"), nullptr) || has(QStringLiteral("Color"), nullptr);
    if (baseChanged && !has(QStringLiteral("Text"), "Disabled"))
        disabled.text = blend(normal.text, normal.fill.average(), 0.5);
    const bool glyphChanged = baseChanged || has(QStringLiteral("Glyph"), nullptr);
    if (glyphChanged && normal.glyph.isValid() && !has(QStringLiteral("Glyph"), "Disabled"))
        disabled.glyph = blend(normal.glyph, normal.fill.average(), 0.5);
}

} // namespace skin
