#include "skin/skinengine.h"

#include "skin/skin.h"
#include "skin/skinstyle.h"

#include <QApplication>

namespace skin {

Engine &Engine::instance()
{
    static Engine engine;
    return engine;
}

void Engine::activate(std::shared_ptr<const Skin> skin, const QString &name, const EngineOptions &options,
                      const QObject *owner)
{
    m_owner = owner;
    m_skin = std::move(skin);
    m_name = name;
    m_options = options;
    // A fresh style makes Qt unpolish and polish every widget, so palettes follow the new skin.
    QApplication::setStyle(new SkinStyle);
    emit activated();
}

void Engine::deactivate(const QObject *owner)
{
    if (owner != m_owner)
        return;
    m_owner = nullptr;
    m_skin.reset();
    m_name.clear();
}

} // namespace skin
