#include "forms/kindregistry.h"

namespace forms {

void KindRegistry::add(const QString &kind, Factory factory)
{
    m_factories.insert(kind, std::move(factory));
}

QString KindRegistry::unqualifiedName(const QMetaObject &meta)
{
    const QString name = QString::fromLatin1(meta.className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

QObject *KindRegistry::create(const QString &kind, QObject *parent) const
{
    const auto it = m_factories.constFind(kind);
    return it == m_factories.constEnd() ? nullptr : (*it)(parent);
}

} // namespace forms
