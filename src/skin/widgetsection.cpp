/*
 * Maps a widget to the skin section that paints it. widgetSection handles menus first. It then
 * walks from the widget up through its parents, passing through pop-ups but stopping at any other
 * window, to the first widget that has a forms::Control. After that it consults the window's skin
 * provider, the engine's class-name map of foreign controls and the dialog option. widgetStyle and
 * containerFill build on that result, and the two role checks read the sections table.
 */
#include "skin/widgetsection.h"

#include "forms/control.h"
#include "forms/skinsections.h"
#include "skin/skin.h"
#include "skin/skinengine.h"
#include "skin/skinprovider.h"

#include <QDialog>
#include <QMenu>
#include <QWidget>

namespace skin {
namespace {

const forms::Control *controlOf(const QWidget *widget)
{
    // Control::of takes a non-const widget; the cast only lets these const-taking helpers call it.
    return forms::Control::of(const_cast<QWidget *>(widget));
}

QString foreignSection(const QWidget *widget, const EngineOptions &options)
{
    // Walks from the widget's own class up through its base classes, so the most derived mapped
    // class wins; a subclass of a mapped class gets the base's section unless it is mapped itself.
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const auto it = options.foreignSections.constFind(QString::fromLatin1(meta->className()));
        if (it != options.foreignSections.cend())
            return it.value();
    }
    return {};
}

} // namespace

QString widgetSection(const QWidget *widget)
{
    const Engine &engine = Engine::instance();
    // Without a skin every widget keeps the platform's look, and a null widget gets the same empty
    // answer.
    if (!engine.skin() || !widget)
        return {};
    const EngineOptions &options = engine.options();
    if (qobject_cast<const QMenu *>(widget))
        return options.skinPopupMenus ? QString(forms::section::Menu) : QString();
    // A part of a control paints with it; pop-ups (a combo box's list) belong to their control too.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const forms::Control *control = controlOf(w)) {
            // A window paints with the section its skin provider names for it.
            const SkinProvider *provider = w->isWindow() ? SkinProvider::of(w) : nullptr;
            const QString own = control->effectiveSkinSection();
            // A control's own section wins; only an empty one on a window falls back to the
            // provider's section, and without a provider the section stays empty.
            return own.isEmpty() && provider ? provider->skinSection() : own;
        }
        // Pop-up windows are passed through so that a combo box's list reaches its control; any
        // other window ends the search.
        if (w->isWindow() && w->windowType() != Qt::Popup)
            break;
    }
    // A provider that forbids foreign controls leaves every widget not owned by a control
    // unskinned, before the foreign map is consulted.
    if (const SkinProvider *provider = SkinProvider::of(widget->window()); provider && !provider->allowForeignControls())
        return {};
    if (const QString mapped = foreignSection(widget, options); !mapped.isEmpty())
        return mapped;
    if (options.skinDialogs && widget->isWindow() && qobject_cast<const QDialog *>(widget))
        return forms::section::Form;
    return {};
}

const SectionStyle *widgetStyle(const QWidget *widget)
{
    const QString section = widgetSection(widget);
    // A non-empty section means widgetSection found an active skin, so skin() is not null here.
    return section.isEmpty() ? nullptr : &Engine::instance().skin()->section(section);
}

bool isContainerSection(const QString &section)
{
    const forms::section::Row *row = forms::section::find(section);
    return row && row->role == forms::section::Role::Container;
}

bool isInputSection(const QString &section)
{
    const forms::section::Row *row = forms::section::find(section);
    return row && row->role == forms::section::Role::Input;
}

QColor containerFill(const QWidget *container)
{
    // A control's custom colour overrides the skin's look entirely.
    if (const forms::Control *control = controlOf(container); control && control->skinCustomColor())
        return control->storedColor();
    const SectionStyle *style = widgetStyle(container);
    // A disabled container takes the disabled look, and its fill is averaged to one colour; an
    // unskinned container gives an invalid QColor.
    return style ? style->look(container->isEnabled() ? State::Normal : State::Disabled).fill.average() : QColor();
}

} // namespace skin
