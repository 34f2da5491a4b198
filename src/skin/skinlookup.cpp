/*
 * Picks the skin to paint with: it turns the configured skin folder setting into folders to
 * search, lists the places a named skin may come from in order, and loads each in turn until one
 * gives a skin. A folder candidate is read as an unpacked skin, a packed file is read as an
 * archive first, and an internal skin is read from bytes supplied through SkinSources. The first
 * failure of an on-disk skin is logged and reported; internal failures are only logged. When
 * nothing loads, the selection carries no skin and the requested name.
 */
#include "skin/skinlookup.h"

#include "skin/archive.h"
#include "skin/skin.h"
#include "skin/skinlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace skin {
namespace {

bool isDrivePath(const QString &path)
{
    // Matches a letter and a colon followed by a separator or the end: "C:" and "C:\Skins" match,
    // "C:Skins" does not.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:([\\\\/]|$)"));
    return drive.match(path).hasMatch();
}

std::shared_ptr<const Skin> loadCandidate(const SkinCandidate &candidate, const SkinSources &sources, QString *error)
{
    switch (candidate.source) {
    case SkinCandidate::Source::Folder:
        return Skin::fromFolder(candidate.path, error);
    case SkinCandidate::Source::PackedFile: {
        const std::optional<Archive> archive = Archive::readFile(candidate.path, error);
        return archive ? Skin::fromArchive(*archive, error) : nullptr;
    }
    case SkinCandidate::Source::Internal: {
        // The index comes from skinCandidates, which selectSkin feeds with the names of
        // sources.internal in the same order, so it stays within the vector.
        const InternalSkin &internal = sources.internal[size_t(candidate.internalIndex)];
        const std::optional<QByteArray> data = sources.internalData(internal);
        // The caller always passes a non-null error, so it is written without a check.
        if (!data) {
            *error = QStringLiteral("no data for %1").arg(internal.fileName);
            return nullptr;
        }
        const std::optional<Archive> archive = Archive::read(*data, error);
        return archive ? Skin::fromArchive(*archive, error) : nullptr;
    }
    }
    // Reached only for a source value outside the three enumerators.
    return nullptr;
}

} // namespace

QStringList resolveSkinFolders(const QString &configured, const QString &executableDir, const QStringList &dataFolders)
{
    if (configured.trimmed().isEmpty())
        return {};
    // On Windows the drive path is kept, with backslashes turned into slashes; elsewhere the whole
    // setting is replaced by the data folders.
    if (isDrivePath(configured)) {
#ifdef Q_OS_WIN
        Q_UNUSED(dataFolders);
        return {QDir::cleanPath(QString(configured).replace(u'\\', u'/'))};
#else
        return dataFolders;
#endif
    }
    // The setting is written with either separator, whatever the platform.
    const QString path = QString(configured).replace(u'\\', u'/');
    if (QDir::isAbsolutePath(path))
        return {QDir::cleanPath(path)};
    // A relative setting is taken from the executable's folder: "..\Skins" with "/opt/app" gives
    // "/opt/Skins" once cleaned.
    return {QDir::cleanPath(QDir(executableDir).filePath(path))};
}

std::vector<SkinCandidate> skinCandidates(const QString &name, const QStringList &folders, const QStringList &internalNames)
{
    std::vector<SkinCandidate> candidates;
    // The name becomes part of a path: one that could leave the folder is not looked up there.
    const bool plainName = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String(".")
                           && name != QLatin1String("..");
    for (const QString &folder : folders) {
        if (folder.isEmpty() || !plainName)
            continue;
        const QDir dir(folder);
        const QString unpacked = dir.filePath(name);
        // A folder counts as an unpacked skin only when it holds Options.dat; both it and the
        // packed file may be listed for one folder, the folder first.
        if (QFileInfo(QDir(unpacked).filePath(QStringLiteral("Options.dat"))).isFile())
            candidates.push_back({SkinCandidate::Source::Folder, unpacked, -1, name});
        const QString packed = dir.filePath(name + QStringLiteral(".asz"));
        if (QFileInfo(packed).isFile())
            candidates.push_back({SkinCandidate::Source::PackedFile, packed, -1, name});
    }
    // An empty name skips every folder above but still reaches the internal list, where it usually
    // falls back to the first entry.
    const int index = int(internalNames.indexOf(name));
    if (index >= 0)
        candidates.push_back({SkinCandidate::Source::Internal, {}, index, name});
    else if (!internalNames.isEmpty())
        candidates.push_back({SkinCandidate::Source::Internal, {}, 0, internalNames.front()});
    return candidates;
}

QString formatErrorMessage(const QString &skinName)
{
    return QStringLiteral("Internal format error in the \"%1\" skin. Please, update this skin to latest version.").arg(skinName);
}

SkinSelection selectSkin(const QString &name, const QStringList &folders, const SkinSources &sources)
{
    QStringList internalNames;
    for (const InternalSkin &internal : sources.internal)
        internalNames.append(internal.name);
    for (const SkinCandidate &candidate : skinCandidates(name, folders, internalNames)) {
        QString error;
        if (std::shared_ptr<const Skin> skin = loadCandidate(candidate, sources, &error)) {
            // A fallback to another name is logged, and the returned name is the one actually
            // loaded, so callers store that instead.
            if (candidate.name != name)
                qCWarning(lcSkin) << "no skin named" << name << "- using" << candidate.name;
            return {std::move(skin), candidate.name};
        }
        qCWarning(lcSkin) << "skin" << candidate.name << "not loaded from"
                          << (candidate.path.isEmpty() ? QStringLiteral("the program") : candidate.path) << ":" << error;
        // Internal skins are not reported to the user, as the message asks them to update a skin
        // they cannot replace.
        if (candidate.source != SkinCandidate::Source::Internal && sources.reportFormatError)
            sources.reportFormatError(formatErrorMessage(candidate.name));
    }
    qCWarning(lcSkin) << "no skin could be loaded: skinning is off";
    // With no skin, the requested name is kept, so a later selection tries the same name again.
    return {nullptr, name};
}

std::optional<QByteArray> embeddedSkinData(const InternalSkin &skin)
{
    // Reads from the Qt resource tree under ":/skins/"; a file that is not there gives nothing,
    // which loadCandidate turns into an error.
    QFile file(QStringLiteral(":/skins/") + skin.fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace skin
