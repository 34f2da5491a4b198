#pragma once
// A loaded skin: its settings file, the images its sections name, and the section lookup.

#include "skin/sectionstyle.h"
#include "skin/skinoptions.h"

#include <QHash>
#include <QImage>
#include <functional>
#include <memory>
#include <unordered_map>

namespace skin {

class Archive;

class Skin {
public:
    /// An image entry larger than this, in bytes or pixels a side, makes the skin unreadable.
    static constexpr qsizetype kMaxImageBytes = 4 * 1024 * 1024;
    static constexpr int kMaxImageSide = 1024;

    /// Gives the bytes of a named entry, or nothing when the skin has no such entry.
    using EntrySource = std::function<std::optional<QByteArray>(const QString &name)>;

    /// A skin from its settings file and a source for the images the settings name. On failure
    /// returns null and sets @p error.
    static std::shared_ptr<const Skin> load(const QByteArray &options, const EntrySource &entries, QString *error);
    /// A packed skin: its first entry is the settings file OPTIONS.DAT.
    static std::shared_ptr<const Skin> fromArchive(const Archive &archive, QString *error);
    /// An unpacked skin folder holding Options.dat and the images it names.
    static std::shared_ptr<const Skin> fromFolder(const QString &folder, QString *error);

    const SkinOptions &options() const { return m_options; }
    double version() const { return m_options.version(); }

    /// The complete style of @p section: the skin's own settings over those of its fallback
    /// (see fallbackSection()), down to the built-in style. Unknown sections give the built-in style.
    const SectionStyle &section(const QString &name) const;
    /// A named image entry (Texture), or a null image.
    QImage image(const QString &name) const { return m_images.value(name.toUpper()); }

private:
    explicit Skin(SkinOptions options) : m_options(std::move(options)) {}
    const SectionStyle &sectionAt(const QString &name, int depth) const;
    SectionStyle resolve(const QString &name, int depth) const;

    SkinOptions m_options;
    QHash<QString, QImage> m_images;
    /// Resolved on first use, as paints ask often; node-based, so handed-out references stay valid.
    mutable std::unordered_map<QString, SectionStyle> m_sections;
};

} // namespace skin
