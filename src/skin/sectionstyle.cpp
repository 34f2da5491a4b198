/*
 * Parses one skin section's settings into a SectionStyle and fills in the states the section
 * leaves out. applySetting splits each key into a part or scalar name and an optional state, looks
 * both up in small constant tables and writes the parsed colour, fill, number or file name into
 * the style. Once all of a section's settings are applied, completeStates copies stated states
 * into unstated ones and fades the disabled text and glyph. builtInStyle is the complete base at
 * the end of every fallback chain.
 */
#include "skin/sectionstyle.h"

#include "forms/skinsections.h"

#include <iterator>
#include <QRegularExpression>
#include <QStringList>

namespace skin {
namespace {

// Parts that exist per state; the order matches kParts, and the value indexes the first dimension
// of completeStates' table.
enum class Part { Color, Text, Border, Glyph, Title, TitleText };

// Settings are looked up while a skin is read and while its sections resolve: short linear tables
// of views keep that free of allocations.
struct PartName {
    QLatin1StringView name;
    Part part;
};
constexpr PartName kParts[] = {{QLatin1StringView("Color"), Part::Color},   {QLatin1StringView("Text"), Part::Text},
                               {QLatin1StringView("Border"), Part::Border}, {QLatin1StringView("Glyph"), Part::Glyph},
                               {QLatin1StringView("Title"), Part::Title},   {QLatin1StringView("TitleText"), Part::TitleText}};

struct StateName {
    QLatin1StringView name;
    State state;
};
// Normal has no name: a key without a state suffix means Normal, so "Color.Normal" is an unknown
// state.
constexpr StateName kStates[] = {{QLatin1StringView("Hot"), State::Hot},
                                 {QLatin1StringView("Pressed"), State::Pressed},
                                 {QLatin1StringView("Disabled"), State::Disabled}};

struct ScalarName {
    QLatin1StringView name;
    QColor SectionStyle::*member;
};
// Stateless settings, each a single colour written through a member pointer into SectionStyle.
const ScalarName kScalars[] = {{QLatin1StringView("Light"), &SectionStyle::light},
                               {QLatin1StringView("Shadow"), &SectionStyle::shadow},
                               {QLatin1StringView("Selection"), &SectionStyle::selection},
                               {QLatin1StringView("SelectionText"), &SectionStyle::selectionText},
                               {QLatin1StringView("Focus"), &SectionStyle::focus}};

// Linear search by exact, case-sensitive name; returns a pointer into the table or null.
template <typename Table>
auto findName(const Table &table, QStringView name) -> decltype(&table[0])
{
    for (const auto &entry : table)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

std::optional<QColor> parseColour(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // Only the six-digit form is accepted: "#FFF" or a name such as "red" gives nothing.
    if (trimmed.size() != 7 || trimmed.front() != u'#')
        return std::nullopt;
    QRgb rgb = 0;
    for (const QChar c : trimmed.mid(1)) {
        const char16_t u = c.unicode();
        const int digit = u >= u'0' && u <= u'9'   ? u - u'0'
                          : u >= u'a' && u <= u'f' ? u - u'a' + 10
                          : u >= u'A' && u <= u'F' ? u - u'A' + 10
                                                   : -1;
        if (digit < 0)
            return std::nullopt;
        // Digits accumulate most significant first, so "#0000FF" gives 255; QColor ignores the
        // alpha bits of a QRgb, so the colour is opaque.
        rgb = rgb * 16 + QRgb(digit);
    }
    return QColor(rgb);
}

// One colour is a flat fill; two colours split at the first comma form a gradient, and parseColour
// trims each half, so "#E0E8F0, #C0D0E0" splits at index 7. A third colour makes the bottom half
// fail.
std::optional<Fill> parseFill(QStringView text)
{
    const qsizetype comma = text.indexOf(u',');
    Fill fill;
    const auto top = parseColour(comma < 0 ? text : text.left(comma));
    if (!top)
        return std::nullopt;
    fill.top = *top;
    if (comma >= 0) {
        const auto bottom = parseColour(text.mid(comma + 1));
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
    // One to 64 characters starting with a letter, digit or underscore, with no slash or
    // backslash; the extra check refuses ".." anywhere, as in "a..png".
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_. -]{0,63}$"));
    return pattern.match(text).hasMatch() && !text.contains(QStringLiteral(".."));
}

QString setPart(SectionStyle &style, Part part, State state, const QString &value)
{
    StateLook &body = style.body[size_t(state)];
    StateLook &title = style.title[size_t(state)];
    // Color and Title take a fill and every other part takes a single colour; Title and TitleText
    // write the title look, the others write the body look.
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
    // Title parts live in the title array, so those two cases bypass the body references.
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
    // Each channel rounds half up: blending 0 towards 255 by 0.5 gives int(127.5 + 0.5) = 128.
    // Alpha is not carried over, so the result is opaque.
    auto mix = [amount](int a, int b) { return int(a + (b - a) * amount + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

SectionStyle builtInStyle()
{
    SectionStyle style;
    // Glyph stays invalid in every state, so glyphColour() falls back to the text colour; the
    // other states differ from normal only where they are set below.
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
    const forms::section::Row *row = forms::section::find(section);
    // A section missing from the table gives an empty name, which means the built-in style.
    return row ? QString(row->fallback) : QString();
}

QString applySetting(SectionStyle &style, const QString &key, const QString &value)
{
    // Only the first dot splits the key: "Color.Hot" gives part Color and state Hot, while
    // "Color.Hot.X" looks for a state named "Hot.X" and fails.
    const qsizetype dot = key.indexOf(u'.');
    const QStringView partName = dot < 0 ? QStringView(key) : QStringView(key).left(dot);
    const QStringView stateName = dot < 0 ? QStringView() : QStringView(key).mid(dot + 1);
    if (const PartName *part = findName(kParts, partName)) {
        const StateName *state = stateName.isEmpty() ? nullptr : findName(kStates, stateName);
        if (!stateName.isEmpty() && !state)
            return QStringLiteral("unknown state %1").arg(stateName);
        return setPart(style, part->part, state ? state->state : State::Normal, value);
    }
    // A dotted key whose first half is not a part, such as "Radius.Hot", is refused here, before
    // the scalar checks.
    if (!stateName.isEmpty())
        return QStringLiteral("%1 has no states").arg(partName);
    if (key == QLatin1String("Radius") || key == QLatin1String("BorderWidth")) {
        // Radius accepts 0 to 16 and BorderWidth 0 to 4; "20" for Radius reports out of range and
        // leaves the style unchanged.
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
    const ScalarName *scalar = findName(kScalars, key);
    if (!scalar)
        return QStringLiteral("unknown setting %1").arg(key);
    const auto colour = parseColour(value);
    if (!colour)
        return QStringLiteral("expected #RRGGBB, found \"%1\"").arg(value);
    style.*(scalar->member) = *colour;
    return {};
}

void completeStates(SectionStyle &style, const QStringList &given)
{
    // Which part was given in which state.
    bool has[std::size(kParts)][kStateCount] = {};
    // Keys are parsed as in applySetting; a key with an unknown part or state marks nothing.
    for (const QString &key : given) {
        const qsizetype dot = key.indexOf(u'.');
        const PartName *part = findName(kParts, dot < 0 ? QStringView(key) : QStringView(key).left(dot));
        const StateName *state = dot < 0 ? nullptr : findName(kStates, QStringView(key).mid(dot + 1));
        if (part && (dot < 0 || state))
            has[size_t(part->part)][size_t(state ? state->state : State::Normal)] = true;
    }
    auto stated = [&has](Part part, State state) { return has[size_t(part)][size_t(state)]; };
    for (const PartName &entry : kParts) {
        const Part part = entry.part;
        // Hot is completed first, so that pressed, copied from hot next, picks up a normal value
        // that hot just inherited: with only "Color" given, hot and pressed both get the normal
        // fill.
        if (stated(part, State::Normal) && !stated(part, State::Hot))
            copyPart(style, part, State::Normal, State::Hot);
        // With only "Color.Hot" given, pressed copies the hot fill, and disabled keeps what the
        // fallback had.
        if ((stated(part, State::Normal) || stated(part, State::Hot)) && !stated(part, State::Pressed))
            copyPart(style, part, State::Hot, State::Pressed);
        // Title parts go through the same steps, so a stated Title fill also becomes the inactive
        // window's title (Disabled) unless Title.Disabled is given.
        if (stated(part, State::Normal) && !stated(part, State::Disabled))
            copyPart(style, part, State::Normal, State::Disabled);
    }
    // Disabled text is the normal text faded into the fill it stands on, unless the section says.
    StateLook &normal = style.body[size_t(State::Normal)];
    StateLook &disabled = style.body[size_t(State::Disabled)];
    // Fading happens only when this section changed the normal text or fill; otherwise the
    // disabled text inherited from the fallback stands. Black text on a #F0F0F0 fill fades to 120
    // per channel.
    const bool baseChanged = stated(Part::Text, State::Normal) || stated(Part::Color, State::Normal);
    if (baseChanged && !stated(Part::Text, State::Disabled))
        disabled.text = blend(normal.text, normal.fill.average(), 0.5);
    const bool glyphChanged = baseChanged || stated(Part::Glyph, State::Normal);
    // An invalid glyph means the text colour, which the fade above already covers, so only an
    // explicit glyph is faded.
    if (glyphChanged && normal.glyph.isValid() && !stated(Part::Glyph, State::Disabled))
        disabled.glyph = blend(normal.glyph, normal.fill.average(), 0.5);
}

} // namespace skin
