/*
 * Holds the skin settings a window's definition gives and turns them into an active skin. The
 * setters only store values, keeping the raw item lists for the property getters next to their
 * parsed forms; settingsApplied, called once the settings are read, runs selectSkin when Active is
 * set. selectSkin wires the lookup in skinlookup to the embedded resources and the application's
 * error presenter, then hands the loaded skin, its name and the options built from the stored
 * settings to the Engine singleton, with itself as the owner. The destructor deactivates the
 * engine with the same pointer.
 */
#include "skin/skinmanager.h"

#include "forms/application.h"
#include "forms/skinsections.h"
#include "skin/skin.h"
#include "skin/skinlog.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace skin {
namespace {

/// The section each category of the foreign-control map paints its classes with. Categories
/// with no section of their own (native paint, other libraries' controls) leave them native.
QString categorySection(SkinManager::ForeignCategory category)
{
    using enum SkinManager::ForeignCategory;
    // An empty section tells engineOptions to leave the category's classes out of the map.
    switch (category) {
    case Edits:
    case ListViews:
    case TreeViews:
    case Grids: return forms::section::Edit;
    case PushButtons:
    case BitmapButtons:
    case UpDowns:
    case ScrollBars: return forms::section::Button;
    case SpeedButtons: return forms::section::ToolButton;
    case CheckBoxes: return forms::section::CheckBox;
    case GroupBoxes: return forms::section::GroupBox;
    case Panels:
    case ToolBars:
    case StatusBars:
    case ScrollControls: return forms::section::Panel;
    case ComboBoxes: return forms::section::ComboBox;
    case PageControls:
    case TabControls: return forms::section::PageControl;
    case StaticTexts: return forms::section::Label;
    case NativePaint:
    case LibraryA:
    case LibraryB:
    case LibraryC: break;
    }
    return {};
}

/// Where a stored drive path points to on a system without drives: the "Skins" folders among the
/// program's data folders that exist (on Linux ~/.local/share/<program>/Skins, then the system's).
QStringList dataSkinFolders()
{
#ifdef Q_OS_WIN
    // On Windows resolveSkinFolders keeps drive paths as they are and never uses this list.
    return {};
#else
    return QStandardPaths::locateAll(QStandardPaths::AppDataLocation, QStringLiteral("Skins"), QStandardPaths::LocateDirectory);
#endif
}

} // namespace

SkinManager::SkinManager(QObject *parent) : QObject(parent) {}

SkinManager::~SkinManager()
{
    // Passes the same pointer selectSkin activates with.
    Engine::instance().deactivate(this);
}

QString SkinManager::skinInfo() const
{
    // m_selected guards against reporting a skin the engine holds when this manager's last
    // selection loaded nothing.
    const Skin *skin = m_selected ? Engine::instance().skin() : nullptr;
    return skin ? QString::number(skin->version()) : QStringLiteral("N/A");
}

void SkinManager::setInternalSkins(const QVariantList &items)
{
    m_internalItems = items;
    // The raw items are kept for the property getter; the parsed list is what selectSkin searches.
    // A missing Version reads as 0.
    m_internal = readItems(QStringLiteral("InternalSkins"), items, [](forms::ItemSettings &item) {
        return InternalSkin{item.toText(QStringLiteral("Name")), item.toNumber(QStringLiteral("Version"), 0),
                            item.toText(QStringLiteral("Author"), false), item.toText(QStringLiteral("FileName"))};
    });
}

void SkinManager::setForeignControls(const QVariantList &items)
{
    m_foreignItems = items;
    m_foreign = readItems(QStringLiteral("ForeignControls"), items, [](forms::ItemSettings &item) {
        // A wrong category is a load error; until then its classes keep their own look.
        const ForeignCategory category =
            item.choice<ForeignCategory>(QStringLiteral("Category")).value_or(ForeignCategory::NativePaint);
        // A single space stands for no classes.
        return ForeignClasses{category, item.toText(QStringLiteral("Classes")).split(u' ', Qt::SkipEmptyParts)};
    });
}

EngineOptions SkinManager::engineOptions() const
{
    EngineOptions options;
    // GlyphMode::Bitmaps leaves fontGlyphs false, so the platform style draws the glyphs.
    options.fontGlyphs = m_glyphMode == GlyphMode::IconFont;
    options.resultBackground = m_resultColoring.testFlag(Background);
    options.resultGlyph = m_resultColoring.testFlag(Glyph);
    options.resultText = m_resultColoring.testFlag(Text);
    options.skinDialogs = m_skinDialogs;
    options.skinPopupMenus = m_skinPopupMenus;
    // Each class of a category is mapped to that category's section: a Grids entry with classes
    // "QTableView QTreeView" maps both names to the Edit section.
    for (const ForeignClasses &entry : m_foreign) {
        const QString section = categorySection(entry.category);
        if (section.isEmpty() && !entry.classes.isEmpty())
            qCInfo(lcSkin) << "foreign controls of category" << entry.category << "keep their own look:" << entry.classes;
        for (const QString &className : entry.classes)
            if (!section.isEmpty())
                options.foreignSections.insert(className, section);
    }
    return options;
}

bool SkinManager::selectSkin(const QString &name)
{
    SkinSources sources;
    sources.internal = m_internal;
    sources.internalData = embeddedSkinData;
    // Errors are shown only while an application object exists; without one the report is dropped
    // and lookup goes on.
    sources.reportFormatError = [](const QString &message) {
        if (forms::Application *application = forms::Application::instance())
            application->presenter().showError(application->title(), message);
    };
    const QStringList folders = resolveSkinFolders(m_skinDirectory, QCoreApplication::applicationDirPath(), dataSkinFolders());
    SkinSelection selection = skin::selectSkin(name, folders, sources);
    // The stored name follows the selection, so after a fallback settingsApplied selects the
    // internal skin under its own name.
    m_skinName = selection.name;
    if (!selection.skin) {
        // With no skin the engine is deactivated for this owner, so nothing keeps painting with an
        // earlier skin.
        Engine::instance().deactivate(this);
        m_selected = false;
        return false;
    }
    m_selected = true;
    Engine::instance().activate(std::move(selection.skin), m_skinName, engineOptions(), this);
    return true;
}

void SkinManager::settingsApplied()
{
    // With Active off nothing is selected and the engine is left as it is.
    if (m_active)
        selectSkin(m_skinName);
}

} // namespace skin
