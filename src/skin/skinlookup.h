#pragma once
// Finding a skin by name: an unpacked folder in the skin folder first, then a packed file there,
// then the skin carried inside the program. Unknown names fall back to the first internal skin.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace skin {

class Skin;

/// One of the skins the program carries.
struct InternalSkin {
    QString name;
    double version = 0;
    QString author;
    QString fileName;  ///< the packed file it was taken from
};

/// A place the named skin may be read from, in the order they are tried.
struct SkinCandidate {
    enum class Source { Folder, PackedFile, Internal };
    Source source;
    QString path;           ///< the unpacked folder or the packed file; empty for Internal
    int internalIndex = -1; ///< for Internal
    QString name;           ///< the name the skin is active under when read from here
};

/// The skin folders to look in: @p configured as it is when absolute, taken relative to
/// @p executableDir otherwise. A path on a drive letter (C:\...) names nothing where there are no
/// drives: there it stands for @p dataFolders, the program's data folders that hold skins (the
/// user's first). Empty for an empty setting.
QStringList resolveSkinFolders(const QString &configured, const QString &executableDir, const QStringList &dataFolders);

/// Where to look for @p name, in order: for each of @p folders in turn, <folder>/<name>/Options.dat
/// when it exists, then <folder>/<name>.asz when it exists; then the internal skin of that name, or
/// else the first internal skin (under its own name). Empty when nothing at all could give a skin.
std::vector<SkinCandidate> skinCandidates(const QString &name, const QStringList &folders, const QStringList &internalNames);

/// The message shown when a packed skin file in the skin folder cannot be read.
QString formatErrorMessage(const QString &skinName);

struct SkinSelection {
    std::shared_ptr<const Skin> skin;  ///< null: skinning is off
    QString name;                      ///< the active skin name
};

struct SkinSources {
    std::vector<InternalSkin> internal;
    /// The packed data of an internal skin (by default the embedded resource ":/skins/<fileName>").
    std::function<std::optional<QByteArray>(const InternalSkin &)> internalData;
    /// Told when a skin in the skin folder (packed or not) cannot be read, with the message to show.
    std::function<void(const QString &message)> reportFormatError;
};

/// Tries the candidates of @p name in order and returns the first skin that loads. A skin in the
/// folder that cannot be read is reported through @p sources and passed over, so the window still
/// shows the program's own skin of that name.
SkinSelection selectSkin(const QString &name, const QStringList &folders, const SkinSources &sources);

/// The embedded data of an internal skin.
std::optional<QByteArray> embeddedSkinData(const InternalSkin &skin);

} // namespace skin
