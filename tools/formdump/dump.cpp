/*
 * Builds every top-level object's content, then turns each of its components into one JSON object:
 * name, kind, owning top level, nearest containing component, geometry, visibility, font, tab
 * order, and whichever of a fixed set of properties the object has. For a widget top level it
 * first lays the window out, then selects each visible tab of every page control in turn, laying
 * out again and recording which components are visible to the window. Each page control then goes
 * back to its original tab. The "showing" key combines those records with whether the top level
 * itself is visible.
 */
#include "dump.h"

#include "forms/application.h"
#include "forms/control.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/tabsheet.h"
#include "forms/controls/window.h"
#include "forms/docklayout.h"

#include <QJsonArray>
#include <QMetaProperty>
#include <QWidget>

namespace formdump {
namespace {

// Strips any namespace qualifier: for "a::B", lastIndexOf finds the second colon and mid keeps
// "B"; a name with no colon gives -1 + 1 = 0, so the whole name is kept.
QString kindOf(const QObject *object)
{
    const QString className = QLatin1String(object->metaObject()->className());
    return className.mid(className.lastIndexOf(u':') + 1);
}

// Undefined when the object has no such property, so describe() can leave the key out; a
// QObject-pointer property becomes its target's objectName, or null when unset.
QJsonValue propertyValue(const QObject *object, const char *name)
{
    const int index = object->metaObject()->indexOfProperty(name);
    if (index < 0)
        return QJsonValue::Undefined;
    const QMetaProperty property = object->metaObject()->property(index);
    const QVariant value = property.read(object);
    if (property.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *target = value.value<QObject *>();
        return target ? QJsonValue(target->objectName()) : QJsonValue(QJsonValue::Null);
    }
    if (value.userType() == QMetaType::QVariantList)
        return QJsonArray::fromVariantList(value.toList());
    return QJsonValue::fromVariant(value);
}

/// The component that contains @p object, named as in the definition.
QString parentName(const QObject *object, const std::vector<QObject *> &components)
{
    // Walks up the parent chain past objects that are not components, so a component inside an
    // unlisted container names its nearest listed ancestor; empty when there is none.
    for (const QObject *p = object->parent(); p; p = p->parent())
        if (std::find(components.begin(), components.end(), p) != components.end())
            return p->objectName();
    return {};
}

// Offsets a child of a forms::Window by the client rect's corner: with the client rect at (4, 23),
// a child at (10, 30) is reported at (6, 7).
QRect clientGeometry(const QWidget *widget)
{
    QRect rect = widget->geometry();
    if (const auto *window = qobject_cast<const forms::Window *>(widget->parentWidget()))
        rect.translate(-window->clientRect().topLeft());
    return rect;
}

QJsonObject describe(QObject *object, const QString &owner, const std::vector<QObject *> &components)
{
    QJsonObject json;
    json.insert(QStringLiteral("name"), object->objectName());
    json.insert(QStringLiteral("kind"), kindOf(object));
    json.insert(QStringLiteral("owner"), owner);
    const QString parent = parentName(object, components);
    json.insert(QStringLiteral("parent"), parent.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(parent));
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        // A window keeps its position but reports the client rect's size when it is a
        // forms::Window, so the skin's frame is left out; children use client-relative geometry.
        const QRect r = widget->isWindow() ? QRect(widget->pos(), qobject_cast<forms::Window *>(widget)
                                                                         ? qobject_cast<forms::Window *>(widget)->clientRect().size()
                                                                         : widget->size())
                                           : clientGeometry(widget);
        json.insert(QStringLiteral("left"), r.left());
        json.insert(QStringLiteral("top"), r.top());
        json.insert(QStringLiteral("width"), r.width());
        json.insert(QStringLiteral("height"), r.height());
        // isHidden reads only the widget's own flag, not its ancestors'; effective visibility is
        // the separate "showing" key that dumpAll adds.
        json.insert(QStringLiteral("visible"), !widget->isHidden());
        json.insert(QStringLiteral("enabled"), widget->isEnabled());
        const QFont font = widget->font();
        json.insert(QStringLiteral("font"), QJsonObject{{QStringLiteral("family"), font.family()},
                                                        {QStringLiteral("pixelSize"), font.pixelSize()},
                                                        {QStringLiteral("bold"), font.bold()}});
    }
    if (const forms::Control *control = forms::Control::of(object)) {
        json.insert(QStringLiteral("tabStop"), control->acceptsTabFocus());
        json.insert(QStringLiteral("tabOrder"), control->tabOrder());
    }
    // Each pair is the JSON key and the property name it is read from; a key is written only when
    // the object has that property.
    const std::pair<const char *, const char *> optional[] = {
        {"caption", "Caption"}, {"text", "Text"},   {"checked", "Checked"},   {"itemIndex", "ItemIndex"},
        {"images", "Images"},   {"imageIndex", "ImageIndex"}, {"columns", "DisplayColumns"}};
    for (const auto &[key, property] : optional) {
        const QJsonValue value = propertyValue(object, property);
        if (!value.isUndefined())
            json.insert(QLatin1String(key), value);
    }
    return json;
}

/// Every reachable page of @p pages, as (page control, index) selections.
QList<int> reachablePages(const forms::PageControl *pages)
{
    // Indices of tabs whose tab is visible, in tab order; hidden tabs are skipped.
    QList<int> indices;
    for (int i = 0; i < pages->tabBar()->count(); ++i)
        if (pages->tabBar()->isTabVisible(i))
            indices.append(i);
    return indices;
}

} // namespace

std::vector<QJsonObject> dumpAll(forms::Application &application)
{
    std::vector<QJsonObject> lines;
    application.buildAllContent();
    for (QObject *topLevel : application.topLevelObjects()) {
        const std::vector<QObject *> components = application.components(topLevel);
        // A component counts as showing if any recorded layout found it visible; components that
        // were never recorded read false through the map's default value.
        std::map<QObject *, bool> showing;
        if (auto *window = qobject_cast<QWidget *>(topLevel)) {
            forms::layoutNow(window);
            auto record = [&] {
                for (QObject *component : components)
                    if (auto *widget = qobject_cast<QWidget *>(component))
                        showing[component] = showing[component] || (widget == window || widget->isVisibleTo(window));
            };
            record();
            for (auto *pages : window->findChildren<forms::PageControl *>()) {
                // Each page control's own pages are cycled while the other page controls stay on
                // their current tab.
                const int original = pages->tabBar()->currentIndex();
                for (int index : reachablePages(pages)) {
                    pages->tabBar()->setCurrentIndex(index);
                    forms::layoutNow(window);
                    record();
                }
                pages->tabBar()->setCurrentIndex(original);
            }
            // Laid out again with every page control back on its original tab, so the geometry
            // describe() writes is the starting one.
            forms::layoutNow(window);
        }
        for (QObject *component : components) {
            QJsonObject json = describe(component, topLevel->objectName(), components);
            // Only widgets get "showing", and it also needs the top level to be visible, so every
            // widget reads false while the window is hidden.
            if (component->isWidgetType())
                json.insert(QStringLiteral("showing"), showing[component] && qobject_cast<QWidget *>(topLevel)->isVisible());
            lines.push_back(json);
        }
    }
    return lines;
}

} // namespace formdump
