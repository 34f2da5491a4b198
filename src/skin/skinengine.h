#pragma once
// The skin the process paints with. The skin manager selects it once while the window is read;
// the style, the window frame and the tone colours consult it. Without an active skin everything
// keeps the platform's look and its stored colours.

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

namespace skin {

class Skin;

/// Engine-wide settings the manager carries.
struct EngineOptions {
    /// Drop-down arrows, check marks and navigator glyphs come from the icon font; otherwise the
    /// platform style draws them.
    bool fontGlyphs = true;
    /// Result-code colouring of buttons, per part.
    bool resultBackground = true;
    bool resultGlyph = true;
    bool resultText = true;
    /// Qt class names of controls that are not the program's own kinds, mapped to the section
    /// that paints them ("QPushButton" -> "BUTTON").
    QHash<QString, QString> foreignSections;
    /// Windows that are not the program's own (message boxes) get the window section's colours.
    bool skinDialogs = true;
    bool skinPopupMenus = true;
};

class Engine : public QObject {
    Q_OBJECT
public:
    static Engine &instance();

    /// The active skin, or null when skinning is off.
    const Skin *skin() const { return m_skin.get(); }
    QString skinName() const { return m_name; }
    const EngineOptions &options() const { return m_options; }

    /// Makes @p skin active under @p name for @p owner and installs the skin style on the
    /// application, which repaints every widget from it.
    void activate(std::shared_ptr<const Skin> skin, const QString &name, const EngineOptions &options,
                  const QObject *owner);
    /// Stops painting from the skin if @p owner activated it. The style stays installed and draws
    /// as its base style.
    void deactivate(const QObject *owner);

signals:
    void activated();

private:
    Engine() = default;

    std::shared_ptr<const Skin> m_skin;
    QString m_name;
    EngineOptions m_options;
    const QObject *m_owner = nullptr;
};

} // namespace skin
