// icongen: makes the pictures of the icon module and shows them.
//
//   icongen pictures <folder>   draws every item of ILGlyph as listed in the embedded definition and
//                               stores it in its format under <folder> (src/icons), where the build
//                               embeds it
//   icongen glyphs <folder>     draws the pictures buttons carry of their own and stores them as
//                               bitmaps under <folder> (src/receivables/glyphs)
//   icongen sheet <file.png>    builds the icon module as the program does and writes a contact sheet
//                               of both lists on a light and a dark background
//   icongen appicon <folder>    draws the application icon as mainicon.svg (for the desktop) and
//                               mainicon.png (32 x 32, 16 colours, held by the application object)
//                               under <folder> (src/app/icon)

#include "appicon.h"
#include "buttonglyphs.h"
#include "pictures.h"
#include "sheet.h"
#include "storage.h"

#include "app/kinds.h"
#include "forms/application.h"
#include "forms/glyphlist.h"
#include "forms/reader.h"
#include "support/printingpresenter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <cstdio>

namespace {

// Both the pictures and the sheet command read this one definition. writePictures parses it for
// the ILGlyph item list, and writeSheet builds the live module from it.
const QString kDefinition = QStringLiteral(":/icons/fdmparametro.form");

/// The pictures use the icon font; the program has it registered by the skin engine.
void registerIconFont()
{
    // Adds the font from the resources only when the font database does not already know that
    // family, so an already available copy is not added a second time.
    if (!QFontDatabase::families().contains(QStringLiteral("FontAwesome")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fontawesome-webfont.ttf"));
}

int fail(const QString &message)
{
    // Every failure path prints one line to standard error, and main returns the 1 given here.
    std::fprintf(stderr, "icongen: %s\n", qPrintable(message));
    return 1;
}

const forms::Node *findNode(const forms::Node &node, const QString &name)
{
    // Searches depth-first, parent before children, so when names repeat, the first match in that
    // order wins.
    if (node.name == name)
        return &node;
    for (const forms::Node &child : node.children)
        if (const forms::Node *found = findNode(child, name))
            return found;
    return nullptr;
}

QString settingText(const std::vector<forms::Property> &item, const QString &name)
{
    // Returns the first property with the name. A missing property gives an empty string, which
    // then fails the checks in writePictures.
    for (const forms::Property &property : item)
        if (property.name == name)
            return property.value.text;
    return {};
}

int writePictures(const QString &folder)
{
    forms::DefinitionReader reader;
    const std::optional<forms::Node> module = reader.read(kDefinition);
    if (!module)
        return fail(reader.errors().front().toString());
    const forms::Node *list = findNode(*module, QStringLiteral("ILGlyph"));
    const forms::Property *items = list ? list->find(QStringLiteral("Items")) : nullptr;
    if (!items)
        return fail(QStringLiteral("the definition has no ILGlyph items"));
    // The cast below takes the position in this list as the forms::PictureFormat value, so the
    // cast relies on this order.
    const QStringList formats{QStringLiteral("Png"), QStringLiteral("Bitmap"), QStringLiteral("Icon")};
    for (const std::vector<forms::Property> &item : items->value.items) {
        const QString name = settingText(item, QStringLiteral("Name"));
        const QString image = settingText(item, QStringLiteral("Image"));
        const int format = int(formats.indexOf(settingText(item, QStringLiteral("Format"))));
        const icongen::Picture *picture = icongen::findPicture(name);
        // Stops at the first item that has no drawn picture, an unknown format, or an image path
        // outside :/icons/. Files already written for earlier items stay on disk.
        if (!picture || format < 0 || !image.startsWith(QStringLiteral(":/icons/")))
            return fail(QStringLiteral("no picture, format or place for %1").arg(name));
        QString error;
        const QByteArray data = icongen::encodePicture(icongen::renderPicture(*picture), forms::PictureFormat(format), &error);
        if (data.isEmpty())
            return fail(name + QStringLiteral(": ") + error);
        // The resource path without its :/icons/ prefix becomes the path under folder. For
        // example, :/icons/a/b.png with folder src/icons gives src/icons/a/b.png, and mkpath
        // creates src/icons/a first.
        const QString path = QDir(folder).filePath(image.mid(int(qstrlen(":/icons/"))));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed open and a short write both count as failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return fail(QStringLiteral("cannot write ") + path);
    }
    // Reached only when every item was written, so the item count equals the number of files
    // written.
    std::printf("%zu pictures written under %s\n", items->value.items.size(), qPrintable(folder));
    return 0;
}

int writeButtonGlyphs(const QString &folder)
{
    const std::vector<icongen::ButtonGlyph> glyphs = icongen::buttonGlyphs();
    // The folder is created before the loop so that each save lands in an existing folder.
    QDir().mkpath(folder);
    for (const icongen::ButtonGlyph &glyph : glyphs) {
        const QString path = QDir(folder).filePath(glyph.fileName);
        if (!glyph.image.save(path, "BMP"))
            return fail(QStringLiteral("cannot write ") + path);
    }
    std::printf("%zu button pictures written under %s\n", glyphs.size(), qPrintable(folder));
    return 0;
}

int writeSheet(const QString &path)
{
    // The sheet goes through the program's own application object and module building, so it shows
    // the lists as the program hands them out.
    forms::Application application(QStringLiteral("icongen"), std::make_shared<tools::PrintingPresenter>(), nullptr);
    QString error;
    QObject *module = application.createTopLevel(QStringLiteral("TFDMParametro"), kDefinition, app::standardKinds(), &error);
    if (!module)
        return fail(error);
    const auto *icons = module->findChild<forms::ImageList *>(QStringLiteral("ILGlyph"));
    const auto *glyphs = module->findChild<forms::GlyphList *>(QStringLiteral("CharList16"));
    // These indexes get an underline on the ILGlyph panel; the CharList16 panel is drawn with an
    // empty list and so gets none.
    const QList<int> used{2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 23, 24, 26, 32, 33, 37, 47, 64, 68};
    if (!icongen::contactSheet(*icons, *glyphs, used).save(path))
        return fail(QStringLiteral("cannot write ") + path);
    std::printf("contact sheet written to %s\n", qPrintable(path));
    return 0;
}

int writeApplicationIcon(const QString &folder)
{
    QString error;
    const QImage image = icongen::applicationIconImage(&error);
    // A null image makes this command fail with the reason applicationIconImage left in error.
    if (image.isNull())
        return fail(error);
    QDir().mkpath(folder);
    const QString png = QDir(folder).filePath(QStringLiteral("mainicon.png"));
    // The PNG is written before the SVG, so a failure on the SVG leaves the new PNG behind.
    if (!image.save(png, "PNG"))
        return fail(QStringLiteral("cannot write ") + png);
    const QString svgPath = QDir(folder).filePath(QStringLiteral("mainicon.svg"));
    QFile svg(svgPath);
    const QByteArray document = icongen::applicationIconSvg();
    if (!svg.open(QIODevice::WriteOnly) || svg.write(document) != document.size())
        return fail(QStringLiteral("cannot write ") + svgPath);
    std::printf("application icon written to %s and %s\n", qPrintable(svgPath), qPrintable(png));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is constructed, so painting and fonts work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the program name is passed to Qt, so Qt's own option parsing never sees or removes the
    // command arguments.
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    const QStringList commands{QStringLiteral("pictures"), QStringLiteral("glyphs"), QStringLiteral("sheet"), QStringLiteral("appicon")};
    // Takes exactly one command and one path; anything else prints the usage and returns 1.
    if (arguments.size() != 2 || !commands.contains(arguments[0]))
        return fail(QStringLiteral("usage: icongen pictures <folder> | icongen glyphs <folder> | icongen sheet <file.png> | icongen appicon <folder>"));
    // Registered once the arguments are accepted and before any command runs, because glyph()
    // looks the icon font up by its family name.
    registerIconFont();
    if (arguments[0] == u"glyphs")
        return writeButtonGlyphs(arguments[1]);
    if (arguments[0] == u"appicon")
        return writeApplicationIcon(arguments[1]);
    // After the earlier checks only pictures and sheet remain, so any command other than pictures
    // is sheet.
    return arguments[0] == u"pictures" ? writePictures(arguments[1]) : writeSheet(arguments[1]);
}
