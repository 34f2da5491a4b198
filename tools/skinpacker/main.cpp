// skinpacker <skin folder> <archive>: packs the sources of an internal skin. Options.dat goes
// first, as OPTIONS.DAT, then the images it names. The folder is loaded as a skin before packing,
// so a mistake in the settings or a missing or unused image stops the build with its cause.

#include "skin/archive.h"
#include "skin/skin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "skinpacker: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: skinpacker <skin folder> <archive>"));
    const QDir folder(arguments[1]);
    QString error;
    const std::shared_ptr<const skin::Skin> skin = skin::Skin::fromFolder(folder.path(), &error);
    if (!skin)
        return fail(QStringLiteral("%1: %2").arg(folder.filePath(QStringLiteral("Options.dat")), error));

    std::vector<skin::ArchiveEntry> entries;
    QFile options(folder.filePath(QStringLiteral("Options.dat")));
    if (!options.open(QIODevice::ReadOnly))
        return fail(options.errorString());
    entries.push_back({QStringLiteral("OPTIONS.DAT"), options.readAll()});
    const QStringList images = skin->options().images();
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        if (name == QLatin1String("Options.dat"))
            continue;
        if (!images.contains(name))
            return fail(QStringLiteral("%1: no section names this file").arg(folder.filePath(name)));
        QFile image(folder.filePath(name));
        if (!image.open(QIODevice::ReadOnly))
            return fail(image.errorString());
        entries.push_back({name, image.readAll()});
    }

    const QByteArray packed = skin::Archive::write(entries);
    const std::optional<skin::Archive> check = skin::Archive::read(packed, &error);
    if (!check || !skin::Skin::fromArchive(*check, &error))
        return fail(QStringLiteral("%1 does not read back: %2").arg(arguments[2], error));
    QSaveFile out(arguments[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size() || !out.commit())
        return fail(QStringLiteral("%1: %2").arg(arguments[2], out.errorString()));
    return 0;
}
