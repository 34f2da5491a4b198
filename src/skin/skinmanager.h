#pragma once
// The non-visual component that carries the program's internal skins and the engine-wide options,
// and selects the active skin as soon as its settings are read, before its window's controls exist
// (see skinlookup.h for the order in which a skin is looked for).

#include "forms/builder.h"
#include "forms/checkedsettings.h"
#include "skin/iconfont.h"
#include "skin/skinengine.h"
#include "skin/skinlookup.h"

#include <QObject>
#include <QVariantList>

namespace skin {

class SkinManager : public QObject, public forms::ActsOnSettings, public forms::CheckedSettings {
    Q_OBJECT
    Q_PROPERTY(QString SkinName READ skinName WRITE setSkinName)
    Q_PROPERTY(QString SkinDirectory READ skinDirectory WRITE setSkinDirectory)
    Q_PROPERTY(QString SkinInfo READ skinInfo WRITE setSkinInfo)
    Q_PROPERTY(QVariantList InternalSkins READ internalSkinItems WRITE setInternalSkins)
    Q_PROPERTY(GlyphMode ButtonGlyphs READ buttonGlyphs WRITE setButtonGlyphs)
    Q_PROPERTY(ResultColoring ResultColoring READ resultColoring WRITE setResultColoring)
    Q_PROPERTY(QVariantList ForeignControls READ foreignControls WRITE setForeignControls)
    Q_PROPERTY(bool Active MEMBER m_active)
    Q_PROPERTY(bool SkinDialogs MEMBER m_skinDialogs)
    Q_PROPERTY(bool SkinPopupMenus MEMBER m_skinPopupMenus)

public:
    /// Bitmaps: the platform style draws arrows and glyphs; IconFont: the engine's icon font does.
    enum class GlyphMode { Bitmaps, IconFont };
    Q_ENUM(GlyphMode)
    enum ResultColoringPart { Background = 1, Glyph = 2, Text = 4 };
    Q_DECLARE_FLAGS(ResultColoring, ResultColoringPart)
    Q_FLAG(ResultColoring)
    /// The kinds of controls from outside the program that the foreign-control map may name.
    enum class ForeignCategory {
        Edits, PushButtons, BitmapButtons, CheckBoxes, GroupBoxes, ListViews, Panels, Grids, TreeViews, ComboBoxes,
        PageControls, TabControls, ToolBars, StatusBars, SpeedButtons, ScrollControls, UpDowns, ScrollBars,
        StaticTexts, NativePaint, LibraryA, LibraryB, LibraryC
    };
    Q_ENUM(ForeignCategory)

    explicit SkinManager(QObject *parent = nullptr);
    ~SkinManager() override;

    QString skinName() const { return m_skinName; }
    /// Stores the name; the skin is selected once all the manager's settings have been read.
    void setSkinName(const QString &name) { m_skinName = name; }
    QString skinDirectory() const { return m_skinDirectory; }
    void setSkinDirectory(const QString &directory) { m_skinDirectory = directory; }
    /// The loaded skin's version, or "N/A" when no skin is loaded.
    QString skinInfo() const;
    /// Definitions store the version they were made with; it is accepted (a setting without a
    /// setter is a load error) and dropped, as the version is the loaded skin's.
    void setSkinInfo(const QString &) {}
    QVariantList internalSkinItems() const { return m_internalItems; }
    void setInternalSkins(const QVariantList &items);
    const std::vector<InternalSkin> &internalSkins() const { return m_internal; }
    GlyphMode buttonGlyphs() const { return m_glyphMode; }
    void setButtonGlyphs(GlyphMode mode) { m_glyphMode = mode; }
    ResultColoring resultColoring() const { return m_resultColoring; }
    void setResultColoring(ResultColoring coloring) { m_resultColoring = coloring; }
    QVariantList foreignControls() const { return m_foreignItems; }
    void setForeignControls(const QVariantList &items);

    /// Finds, loads and activates the skin named @p name (an unknown name gives the first
    /// internal skin, and skinName() becomes its name). Returns false when skinning is off.
    bool selectSkin(const QString &name);

    /// Selects the stored skin.
    void settingsApplied() override;

private:
    /// One item of the foreign-control map: the Qt class names of a category.
    struct ForeignClasses {
        ForeignCategory category;
        QStringList classes;
    };

    EngineOptions engineOptions() const;

    IconFont m_iconFont;
    QString m_skinName;
    QString m_skinDirectory;
    QVariantList m_internalItems;
    std::vector<InternalSkin> m_internal;
    GlyphMode m_glyphMode = GlyphMode::IconFont;
    ResultColoring m_resultColoring = ResultColoring(Background | Glyph | Text);
    QVariantList m_foreignItems;
    std::vector<ForeignClasses> m_foreign;
    bool m_active = true;
    bool m_skinDialogs = true;
    bool m_skinPopupMenus = true;
    bool m_selected = false;
};

} // namespace skin

Q_DECLARE_OPERATORS_FOR_FLAGS(skin::SkinManager::ResultColoring)
