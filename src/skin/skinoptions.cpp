#include "skin/skinoptions.h"

#include <QStringDecoder>

#include <cmath>

namespace skin {
namespace {

bool isNameChar(QChar c, bool lowerAndDot)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || (lowerAndDot ? (u >= u'a' && u <= u'z') || u == u'.' : u == u'_');
}

/// "[NAME]": upper-case letters, digits and underscores, starting with a letter.
QStringView sectionHeader(QStringView line)
{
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
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0)
        return {};
    const QStringView key = line.left(equals).trimmed();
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

} // namespace

std::optional<SkinOptions> SkinOptions::parse(const QByteArray &bytes, QString *error)
{
    int lineNumber = 0;
    auto fail = [&](const QString &what) {
        *error = lineNumber > 0 ? QStringLiteral("line %1: %2").arg(lineNumber).arg(what) : what;
        return std::nullopt;
    };
    if (bytes.size() > kMaxSize)
        return fail(QStringLiteral("larger than %1 bytes").arg(kMaxSize));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return fail(QStringLiteral("not UTF-8 text"));

    SkinOptions options;
    QString current;
    bool versionGiven = false;
    const QStringList lines = text.split(u'\n');
    for (const QString &raw : lines) {
        ++lineNumber;
        QStringView line = raw;
        if (const qsizetype comment = line.indexOf(u';'); comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (const QStringView name = sectionHeader(line); !name.isEmpty()) {
            current = name.toString();
            if (current == QLatin1String("SKIN") || current == QLatin1String("TONES"))
                continue;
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
        if (current.isEmpty())
            return fail(QStringLiteral("a setting before the first section"));
        const QString key = keyView.toString();
        const QString value = valueView.toString();
        if (current == QLatin1String("SKIN")) {
            if (key == QLatin1String("Name")) {
                options.m_name = value;
            } else if (key == QLatin1String("Author")) {
                options.m_author = value;
            } else if (key == QLatin1String("Version")) {
                bool ok = false;
                options.m_version = value.toDouble(&ok);
                // "nan" reads as a number and fails every comparison, so finiteness is checked first.
                if (!ok || !std::isfinite(options.m_version) || options.m_version <= 0 || options.m_version >= 1000)
                    return fail(QStringLiteral("bad version \"%1\"").arg(value));
                versionGiven = true;
            } else if (key != QLatin1String("Description")) {
                return fail(QStringLiteral("unknown setting %1").arg(key));
            }
        } else if (current == QLatin1String("TONES")) {
            const QString toneName = key.section(u'.', 0, 0);
            const QString variant = key.section(u'.', 1);
            if (!toneNames().contains(toneName) || !(variant.isEmpty() || variant == QLatin1String("Active")))
                return fail(QStringLiteral("unknown tone %1").arg(key));
            // A tone is a fill and a text colour: the pair reads like a gradient, so the section
            // parser checks both colours.
            SectionStyle scratch;
            const QString problem = applySetting(scratch, QStringLiteral("Color"), value);
            if (!problem.isEmpty() || !scratch.look(State::Normal).fill.bottom.isValid())
                return fail(QStringLiteral("tone %1: expected fill, text colours").arg(key));
            const int tone = int(toneNames().value(toneName));
            const bool active = !variant.isEmpty();
            const Fill &pair = scratch.look(State::Normal).fill;
            options.m_tones[tone][int(active ? ToneRole::FillActive : ToneRole::Fill)] = pair.top;
            options.m_tones[tone][int(active ? ToneRole::TextActive : ToneRole::Text)] = pair.bottom;
        } else {
            std::vector<Setting> &settings = options.m_sections[current];
            if (int(settings.size()) >= kMaxSettingsPerSection)
                return fail(QStringLiteral("more than %1 settings in %2").arg(kMaxSettingsPerSection).arg(current));
            SectionStyle scratch;
            const QString problem = applySetting(scratch, key, value);
            if (!problem.isEmpty())
                return fail(problem);
            settings.push_back({key, value});
        }
    }
    lineNumber = 0;
    if (!versionGiven)
        return fail(QStringLiteral("no [SKIN] Version"));
    return options;
}

const std::vector<SkinOptions::Setting> *SkinOptions::section(const QString &name) const
{
    const auto it = m_sections.constFind(name);
    return it == m_sections.cend() ? nullptr : &it.value();
}

std::optional<QColor> SkinOptions::tone(Tone tone, ToneRole role) const
{
    return m_tones[int(tone)][int(role)];
}

QStringList SkinOptions::images() const
{
    QStringList names;
    for (const std::vector<Setting> &settings : m_sections)
        for (const Setting &setting : settings)
            if (setting.key == QLatin1String("Texture") && setting.value != QLatin1String("none")
                && !names.contains(setting.value))
                names.append(setting.value);
    return names;
}

} // namespace skin
