/*
 * Builds a Skin from a settings file plus images fetched by name, either from an archive or from a
 * folder, and resolves section styles on demand. load parses the settings, then decodes every
 * image they name, and fails on the first one that is missing or unreadable. Each section lookup
 * walks the fallback chain once per name and caches the finished style.
 */
#include "skin/skin.h"

#include "skin/archive.h"
#include "skin/skinlog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace skin {
namespace {

std::optional<QImage> decodeImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(16);  // megabytes: a 1024 x 1024 image with alpha needs 4
    // The size comes from the header before any pixels are decoded, so an oversized image is
    // refused cheaply.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > Skin::kMaxImageSide || size.height() > Skin::kMaxImageSide)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QByteArray> readSmallFile(const QString &path, qsizetype limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the limit tells an exactly-sized file from a longer one without
    // reading the rest: a 4 MiB limit reads at most 4 MiB plus one byte.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

} // namespace

std::shared_ptr<const Skin> Skin::load(const QByteArray &optionsText, const EntrySource &entries, QString *error)
{
    std::optional<SkinOptions> options = SkinOptions::parse(optionsText, error);
    if (!options) {
        *error = QStringLiteral("settings, ") + *error;
        return nullptr;
    }
    std::shared_ptr<Skin> skin(new Skin(std::move(*options)));
    for (const QString &name : skin->m_options.images()) {
        const std::optional<QByteArray> bytes = entries(name);
        if (!bytes) {
            *error = QStringLiteral("image %1 is missing").arg(name);
            return nullptr;
        }
        const std::optional<QImage> image = bytes->size() <= kMaxImageBytes ? decodeImage(*bytes) : std::nullopt;
        if (!image) {
            *error = QStringLiteral("image %1 is unreadable").arg(name);
            return nullptr;
        }
        // Keys are upper-cased to match image(), so names are found in any letter case.
        skin->m_images.insert(name.toUpper(), *image);
    }
    return skin;
}

std::shared_ptr<const Skin> Skin::fromArchive(const Archive &archive, QString *error)
{
    const std::vector<ArchiveEntry> &entries = archive.entries();
    // The name is compared without regard to case, so "options.dat" is accepted too.
    if (entries.front().name.compare(QLatin1String("OPTIONS.DAT"), Qt::CaseInsensitive) != 0) {
        *error = QStringLiteral("the first entry is not OPTIONS.DAT");
        return nullptr;
    }
    return load(entries.front().data, [&archive](const QString &name) -> std::optional<QByteArray> {
        const ArchiveEntry *entry = archive.find(name);
        return entry ? std::optional<QByteArray>(entry->data) : std::nullopt;
    }, error);
}

std::shared_ptr<const Skin> Skin::fromFolder(const QString &folder, QString *error)
{
    const QDir dir(folder);
    const std::optional<QByteArray> options = readSmallFile(dir.filePath(QStringLiteral("Options.dat")), SkinOptions::kMaxSize);
    if (!options) {
        *error = QStringLiteral("Options.dat is unreadable or too large");
        return nullptr;
    }
    // Image names are plain file names (the settings parser refuses anything else), so every
    // read stays inside the folder.
    return load(*options, [&dir](const QString &name) { return readSmallFile(dir.filePath(name), kMaxImageBytes); }, error);
}

const SectionStyle &Skin::section(const QString &name) const
{
    return sectionAt(name, 0);
}

const SectionStyle &Skin::sectionAt(const QString &name, int depth) const
{
    // A name seen before returns the cached style; a first request resolves it, which may first
    // cache its fallback chain under their own names.
    if (const auto it = m_sections.find(name); it != m_sections.end())
        return it->second;
    SectionStyle style = resolve(name, depth);
    // resolve() may have inserted parent sections while running, so the lookup above is not
    // reused.
    return m_sections.emplace(name, std::move(style)).first->second;
}

SectionStyle Skin::resolve(const QString &name, int depth) const
{
    const QString parent = fallbackSection(name);
    SectionStyle style;
    // Depth counts fallback steps from the first requested section; once it reaches
    // kMaxFallbackDepth the chain ends in the built-in style, which also stops a loop such as A
    // falling back to B and B to A.
    if (parent.isEmpty() || depth >= kMaxFallbackDepth) {
        if (!parent.isEmpty())
            qCWarning(lcSkin) << "section fallback of" << name << "is too deep: using the built-in style";
        style = builtInStyle();
    } else {
        style = sectionAt(parent, depth + 1);
    }
    const std::vector<SkinOptions::Setting> *settings = m_options.section(name);
    if (!settings) {
        qCInfo(lcSkin) << "skin" << m_options.name() << "has no section" << name << "- using"
                       << (parent.isEmpty() ? QStringLiteral("the built-in style") : parent);
        return style;
    }
    QStringList given;
    for (const SkinOptions::Setting &setting : *settings) {
        applySetting(style, setting.key, setting.value);  // checked when the file was read
        given.append(setting.key);
    }
    // Runs after every setting is applied, since it needs the full list of stated keys to know
    // which states to fill.
    completeStates(style, given);
    return style;
}

} // namespace skin
