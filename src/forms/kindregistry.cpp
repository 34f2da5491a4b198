/*
 * Keeps each kind's factory and placement in a hash keyed by name. Lookups give null or false for
 * unknown kinds.
 */
#include "forms/kindregistry.h"

namespace forms {

void KindRegistry::add(const QString &kind, Factory factory, Placement placement)
{
    // insert replaces an existing entry, so the last add for a name wins.
    m_kinds.insert(kind, {std::move(factory), placement});
}

QString KindRegistry::unqualifiedName(const QMetaObject &meta)
{
    const QString name = QString::fromLatin1(meta.className());
    // forms::GlyphList becomes GlyphList. A name without a colon is kept whole.
    return name.mid(name.lastIndexOf(u':') + 1);
}

bool KindRegistry::isVisual(const QString &kind) const
{
    const auto it = m_kinds.constFind(kind);
    return it != m_kinds.constEnd() && it->placement == Placement::Control;
}

QObject *KindRegistry::create(const QString &kind, QObject *parent) const
{
    const auto it = m_kinds.constFind(kind);
    return it == m_kinds.constEnd() ? nullptr : it->factory(parent);
}

} // namespace forms
