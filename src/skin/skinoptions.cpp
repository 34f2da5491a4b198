/*
 * Parses a skin's settings file into its name, author, version, tone colours and the settings of
 * each paint section. parse decodes the bytes as UTF-8, strips comments after ";" and blank lines,
 * and tracks the current section from each header; each "Key = value" line goes to the [SKIN]
 * table, the [TONES] reader or the section's setting list. Every paint setting is tried on a
 * scratch SectionStyle at parse time and stored only as text, so a later paint can apply it
 * without failing. Any problem stops the parse with one error message and no options at all. The
 * accessors then read the stored tables.
 */
#include "skin/skinoptions.h"

#include <QStringDecoder>

#include <cmath>

namespace skin {
namespace {

bool isNameChar(QChar c, bool lowerAndDot)
{
    const char16_t u = c.unicode();
    // Section names allow upper case, digits and "_"; keys allow upper and lower case, digits and
    // ".".
    return (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || (lowerAndDot ? (u >= u'a' && u <= u'z') || u == u'.' : u == u'_');
}

/// "[NAME]": upper-case letters, digits and underscores, starting with a letter.
QStringView sectionHeader(QStringView line)
{
    // Lengths 3 to 34 leave a name of 1 to 32 characters between the brackets.
    if (line.size() < 3 || line.front() != u'[' || line.back() != u']' || line.size() > 34)
        return {};
    const QStringView name = line.mid(1, line.size() - 2);
    if (!name.front().isUpper())
        return {};
    for (const QChar c : name)
        if (!isNameChar(c, false))
            return {};
    return name;
}

/// "Key = value": the key of letters, digits and dots, starting with a letter; empty when the line
/// is not an assignment.
QStringView settingKey(QStringView line, QStringView *value)
{
    // A line with no "=" or one that starts with "=" is not an assignment; only the first "="
    // splits, so the value may contain more.
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0)
        return {};
    const QStringView key = line.left(equals).trimmed();
    // Keys are at most 40 characters: "Color.Hot = #FFF6D8" gives key "Color.Hot" and value
    // "#FFF6D8".
    if (key.isEmpty() || key.size() > 40 || !key.front().isLetter())
        return {};
    for (const QChar c : key)
        if (!isNameChar(c, true))
            return {};
    *value = line.mid(equals + 1).trimmed();
    return key;
}

const QHash<QString, Tone> &toneNames()
{
    static const QHash<QString, Tone> names{{QStringLiteral("Red"), Tone::Red},
                                            {QStringLiteral("Green"), Tone::Green},
                                            {QStringLiteral("Blue"), Tone::Blue},
                                            {QStringLiteral("Yellow"), Tone::Yellow}};
    return names;
}

/// Sections that describe the skin rather than paint with it.
constexpr QLatin1String kSkinSection("SKIN");
// These two sections are read into fields and never stored in m_sections, so they do not count
// toward kMaxSections.
constexpr QLatin1String kTonesSection("TONES");

} // namespace

// Captureless lambdas convert to the plain function pointer, which lets the table be a static
// array.
struct SkinOptions::SkinKey {
    QLatin1String name;
    /// Takes the value; returns what is wrong with it, empty when nothing.
    QString (*read)(SkinOptions &options, const QString &value);
};

QString SkinOptions::readSkinKey(const QString &key, const QString &value)
{
    // The rows write the options' own fields, so the table lives in a member.
    static const SkinKey rows[]{
        {QLatin1String("Name"), [](SkinOptions &o, const QString &v) { o.m_name = v; return QString(); }},
        {QLatin1String("Author"), [](SkinOptions &o, const QString &v) { o.m_author = v; return QString(); }},
        {QLatin1String("Version"), [](SkinOptions &o, const QString &v) {
             bool ok = false;
             const double version = v.toDouble(&ok);
             // "nan" reads as a number and fails every comparison, so finiteness is checked first.
             if (!ok || !std::isfinite(version) || version <= 0 || version >= 1000)
                 return QStringLiteral("bad version \"%1\"").arg(v);
             o.m_version = version;
             return QString();
         }},
        {QLatin1String("Description"), [](SkinOptions &, const QString &) { return QString(); }},
    };
    for (const SkinKey &row : rows)
        if (key == row.name)
            return row.read(*this, value);
    // Key matching is case sensitive: "name" is an unknown setting.
    return QStringLiteral("unknown setting %1").arg(key);
}

QString SkinOptions::readTone(const QString &key, const QString &value)
{
    // "Red.Active" splits into tone "Red" and variant "Active"; "Red" has an empty variant;
    // "Red.Active.X" gives variant "Active.X" and is refused.
    const QString toneName = key.section(u'.', 0, 0);
    const QString variant = key.section(u'.', 1);
    if (!toneNames().contains(toneName) || !(variant.isEmpty() || variant == QLatin1String("Active")))
        return QStringLiteral("unknown tone %1").arg(key);
    // A tone is a fill and a text colour: the pair reads like a gradient, so the section parser
    // checks both colours.
    SectionStyle scratch;
    const QString problem = applySetting(scratch, QStringLiteral("Color"), value);
    // The normal look's fill must carry a valid bottom colour, which a single colour value does
    // not provide here.
    if (!problem.isEmpty() || !scratch.look(State::Normal).fill.bottom.isValid())
        return QStringLiteral("tone %1: expected fill, text colours").arg(key);
    const int tone = int(toneNames().value(toneName));
    const bool active = !variant.isEmpty();
    const Fill &pair = scratch.look(State::Normal).fill;
    // The pair's top colour becomes the fill and its bottom the text, in the Active or plain role
    // by the variant.
    m_tones[tone][int(active ? ToneRole::FillActive : ToneRole::Fill)] = pair.top;
    m_tones[tone][int(active ? ToneRole::TextActive : ToneRole::Text)] = pair.bottom;
    return {};
}

QString SkinOptions::readSectionSetting(const QString &section, const QString &key, const QString &value)
{
    // parse inserts each paint section when its header is read, so this entry already exists.
    std::vector<Setting> &settings = m_sections[section];
    if (int(settings.size()) >= kMaxSettingsPerSection)
        return QStringLiteral("more than %1 settings in %2").arg(kMaxSettingsPerSection).arg(section);
    // Checked now, applied when the section is first painted with.
    SectionStyle scratch;
    if (const QString problem = applySetting(scratch, key, value); !problem.isEmpty())
        return problem;
    // Only the text is kept, in file order, so a repeated key is stored twice and later applied in
    // that order.
    settings.push_back({key, value});
    return {};
}

std::optional<SkinOptions> SkinOptions::parse(const QByteArray &bytes, QString *error)
{
    int lineNumber = 0;
    auto fail = [&](const QString &what) {
        *error = lineNumber > 0 ? QStringLiteral("line %1: %2").arg(lineNumber).arg(what) : what;
        return std::nullopt;
    };
    // The size limit is checked before decoding, so an oversized file is never turned into text.
    if (bytes.size() > kMaxSize)
        return fail(QStringLiteral("larger than %1 bytes").arg(kMaxSize));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return fail(QStringLiteral("not UTF-8 text"));

    SkinOptions options;
    QString current;
    // Splitting on "\n" leaves a "\r" at the end of CRLF lines, which trimmed() below removes.
    const QStringList lines = text.split(u'\n');
    for (const QString &raw : lines) {
        ++lineNumber;
        QStringView line = raw;
        // Everything after the first ";" is a comment, so no value can contain ";".
        if (const qsizetype comment = line.indexOf(u';'); comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (const QStringView name = sectionHeader(line); !name.isEmpty()) {
            current = name.toString();
            if (current == kSkinSection || current == kTonesSection)
                continue;
            // A paint section may be given only once, since its settings would otherwise merge
            // across two headers.
            if (options.m_sections.contains(current))
                return fail(QStringLiteral("section %1 given twice").arg(current));
            if (options.m_sections.size() >= kMaxSections)
                return fail(QStringLiteral("more than %1 sections").arg(kMaxSections));
            options.m_sections.insert(current, {});
            continue;
        }
        QStringView valueView;
        const QStringView keyView = settingKey(line, &valueView);
        if (keyView.isEmpty())
            return fail(QStringLiteral("expected [SECTION] or Key = value"));
        // current stays empty until the first header, so a key at the top of the file lands here.
        if (current.isEmpty())
            return fail(QStringLiteral("a setting before the first section"));
        const QString key = keyView.toString();
        const QString value = valueView.toString();
        const QString problem = current == kSkinSection    ? options.readSkinKey(key, value)
                                : current == kTonesSection ? options.readTone(key, value)
                                                           : options.readSectionSetting(current, key, value);
        if (!problem.isEmpty())
            return fail(problem);
    }
    // Reset so the error below has no "line N:" prefix, as it concerns the whole file.
    lineNumber = 0;
    // Every valid version is above 0.
    if (options.m_version <= 0)
        return fail(QStringLiteral("no [SKIN] Version"));
    return options;
}

const std::vector<SkinOptions::Setting> *SkinOptions::section(const QString &name) const
{
    const auto it = m_sections.constFind(name);
    // The pointer is into this object's own table and lives only as long as the options it came
    // from.
    return it == m_sections.cend() ? nullptr : &it.value();
}

std::optional<QColor> SkinOptions::tone(Tone tone, ToneRole role) const
{
    // An empty optional means the file's [TONES] did not set that tone and role.
    return m_tones[int(tone)][int(role)];
}

QStringList SkinOptions::images() const
{
    QStringList names;
    // Names are collected across all paint sections without repeats, in first-seen order; "none"
    // stands for no texture and is left out.
    for (const std::vector<Setting> &settings : m_sections)
        for (const Setting &setting : settings)
            if (setting.key == QLatin1String("Texture") && setting.value != QLatin1String("none")
                && !names.contains(setting.value))
                names.append(setting.value);
    return names;
}

} // namespace skin
