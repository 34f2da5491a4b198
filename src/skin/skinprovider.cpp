/*
 * Finds a window's provider and, once loaded, gives a top-level parent window its SkinFrame, at
 * most once.
 */
#include "skin/skinprovider.h"

#include "skin/skinframe.h"

#include <QWidget>

namespace skin {

SkinProvider::SkinProvider(QObject *parent) : QObject(parent), m_titleFont(QStringLiteral("MS Sans Serif")) {}

SkinProvider::~SkinProvider() = default;

const SkinProvider *SkinProvider::of(const QWidget *window)
{
    // Direct children only: a provider deeper in the tree is not found.
    return window ? window->findChild<const SkinProvider *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SkinProvider::loaded()
{
    auto *window = qobject_cast<QWidget *>(parent());
    if (window && window->isWindow() && !m_frame)
        m_frame = new SkinFrame(window, m_section, this);
}

} // namespace skin
