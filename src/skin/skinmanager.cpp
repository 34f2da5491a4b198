#include "skin/skinmanager.h"

#include "forms/application.h"
#include "skin/skin.h"
#include "skin/skinlog.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace skin {
namespace {

/// The section each category of the foreign-control map paints its classes with. Categories
/// with no section of their own (native paint, other libraries' controls) leave them native.
QString categorySection(const QString &category)
{
    static const QHash<QString, QString> sections{
        {QStringLiteral("Edits"), QStringLiteral("EDIT")},
        {QStringLiteral("PushButtons"), QStringLiteral("BUTTON")},
        {QStringLiteral("BitmapButtons"), QStringLiteral("BUTTON")},
        {QStringLiteral("SpeedButtons"), QStringLiteral("TOOLBUTTON")},
        {QStringLiteral("CheckBoxes"), QStringLiteral("CHECKBOX")},
        {QStringLiteral("GroupBoxes"), QStringLiteral("GROUPBOX")},
        {QStringLiteral("Panels"), QStringLiteral("PANEL")},
        {QStringLiteral("ComboBoxes"), QStringLiteral("COMBOBOX")},
        {QStringLiteral("PageControls"), QStringLiteral("PAGECONTROL")},
        {QStringLiteral("TabControls"), QStringLiteral("PAGECONTROL")},
        {QStringLiteral("ListViews"), QStringLiteral("EDIT")},
        {QStringLiteral("TreeViews"), QStringLiteral("EDIT")},
        {QStringLiteral("Grids"), QStringLiteral("EDIT")},
        {QStringLiteral("ToolBars"), QStringLiteral("PANEL")},
        {QStringLiteral("StatusBars"), QStringLiteral("PANEL")},
        {QStringLiteral("ScrollControls"), QStringLiteral("PANEL")},
        {QStringLiteral("UpDowns"), QStringLiteral("BUTTON")},
        {QStringLiteral("ScrollBars"), QStringLiteral("BUTTON")},
        {QStringLiteral("StaticTexts"), QStringLiteral("LABEL")},
    };
    return sections.value(category);
}

/// Where a stored drive path points to on a system without drives: the "Skins" folders among the
/// program's data folders that exist (on Linux ~/.local/share/<program>/Skins, then the system's).
QStringList dataSkinFolders()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QStandardPaths::locateAll(QStandardPaths::AppDataLocation, QStringLiteral("Skins"), QStandardPaths::LocateDirectory);
#endif
}

} // namespace

SkinManager::SkinManager(QObject *parent) : QObject(parent) {}

SkinManager::~SkinManager()
{
    Engine::instance().deactivate(this);
}

QString SkinManager::skinInfo() const
{
    const Skin *skin = m_selected ? Engine::instance().skin() : nullptr;
    return skin ? QString::number(skin->version()) : QStringLiteral("N/A");
}

void SkinManager::setInternalSkins(const QVariantList &items)
{
    m_internalItems = items;
    m_internal.clear();
    for (const QVariant &item : items) {
        const QVariantMap settings = item.toMap();
        m_internal.push_back({settings.value(QStringLiteral("Name")).toString(),
                              settings.value(QStringLiteral("Version")).toDouble(),
                              settings.value(QStringLiteral("Author")).toString(),
                              settings.value(QStringLiteral("FileName")).toString()});
    }
}

EngineOptions SkinManager::engineOptions() const
{
    EngineOptions options;
    options.fontGlyphs = m_glyphMode == GlyphMode::IconFont;
    options.resultBackground = m_resultColoring.testFlag(Background);
    options.resultGlyph = m_resultColoring.testFlag(Glyph);
    options.resultText = m_resultColoring.testFlag(Text);
    options.skinDialogs = m_skinDialogs;
    options.skinPopupMenus = m_skinPopupMenus;
    for (const QVariant &item : m_foreignItems) {
        const QVariantMap settings = item.toMap();
        const QString category = settings.value(QStringLiteral("Category")).toString();
        const QStringList classes = settings.value(QStringLiteral("Classes")).toString().split(u' ', Qt::SkipEmptyParts);
        const QString section = categorySection(category);
        if (section.isEmpty() && !classes.isEmpty())
            qCInfo(lcSkin) << "foreign controls of category" << category << "keep their own look:" << classes;
        for (const QString &className : classes)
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
    sources.reportFormatError = [](const QString &message) {
        if (forms::Application *application = forms::Application::instance())
            application->presenter().showError(application->title(), message);
    };
    const QStringList folders = resolveSkinFolders(m_skinDirectory, QCoreApplication::applicationDirPath(), dataSkinFolders());
    SkinSelection selection = skin::selectSkin(name, folders, sources);
    m_skinName = selection.name;
    if (!selection.skin) {
        Engine::instance().deactivate(this);
        m_selected = false;
        return false;
    }
    m_selected = true;
    Engine::instance().activate(std::move(selection.skin), m_skinName, engineOptions(), this);
    return true;
}

void SkinManager::loaded()
{
    if (m_active)
        selectSkin(m_skinName);
}

} // namespace skin
