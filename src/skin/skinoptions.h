#pragma once
// The settings file of a skin (the entry OPTIONS.DAT, or Options.dat in an unpacked skin folder):
// UTF-8 text in sections.
//
//   ; a comment
//   [SKIN]
//   Name = Notes Sport
//   Version = 15.0
//   [TONES]
//   Red = #FF9E9E, #B40000          ; fill, text
//   Red.Active = #FF8080, #900000    ; fill, text while hot
//   [BUTTON]
//   Color = #FFFFFF, #E4E8EE         ; a vertical gradient
//   Color.Hot = #FFF6D8
//   Text = #202020
//   Radius = 3
//
// Any malformed line, unknown setting or bad value makes the whole file unreadable: a skin is
// either read as its author wrote it or not at all.

#include "skin/sectionstyle.h"
#include "skin/tone.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace skin {

class SkinOptions {
public:
    struct Setting {
        QString key;
        QString value;
    };

    static constexpr qsizetype kMaxSize = 256 * 1024;
    static constexpr int kMaxSections = 64;
    static constexpr int kMaxSettingsPerSection = 128;

    /// Parses @p text; on failure sets @p error ("line N: what").
    static std::optional<SkinOptions> parse(const QByteArray &text, QString *error);

    QString name() const { return m_name; }
    QString author() const { return m_author; }
    double version() const { return m_version; }

    /// The settings a paint section states, in file order, or null when the skin has no such section.
    const std::vector<Setting> *section(const QString &name) const;
    /// The tone colour the skin defines, or nothing.
    std::optional<QColor> tone(Tone tone, ToneRole role) const;
    /// Image entries that sections name (Texture = ...).
    QStringList images() const;

private:
    struct SkinKey;
    // Each takes one setting of its kind of section; returns what is wrong with it, empty when nothing.
    QString readSkinKey(const QString &key, const QString &value);
    QString readTone(const QString &key, const QString &value);
    QString readSectionSetting(const QString &section, const QString &key, const QString &value);

    QString m_name;
    QString m_author;
    double m_version = 0;
    QHash<QString, std::vector<Setting>> m_sections;
    std::optional<QColor> m_tones[4][4];
};

} // namespace skin
