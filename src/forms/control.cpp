#include "forms/control.h"

#include "forms/definition.h"
#include "forms/docklayout.h"
#include "forms/values.h"

#include <QHash>
#include <QWidget>

namespace forms {

Control::Control()
{
    static quint64 created = 0;
    m_storedIndex = ++created;
}

QWidget *Control::widget()
{
    return dynamic_cast<QWidget *>(this);
}

const QWidget *Control::widget() const
{
    return dynamic_cast<const QWidget *>(this);
}

Control *Control::of(QObject *object)
{
    return dynamic_cast<Control *>(object);
}

void Control::setTabStop(bool stop)
{
    m_tabStop = stop;
    QWidget *w = widget();
    if (w->focusPolicy() == Qt::NoFocus)
        return;
    w->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Control::acceptsTabFocus() const
{
    const QWidget *w = widget();
    return m_tabStop && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void Control::placeChildrenNow()
{
    QWidget *w = widget();
    if (auto *layout = qobject_cast<DockLayout *>(w->layout()))
        layout->setGeometry(w->contentsRect());
}

void Control::applyStoredColor(const QColor &color)
{
    QWidget *w = widget();
    QPalette palette = w->palette();
    palette.setColor(w->backgroundRole(), color);
    w->setPalette(palette);
}

void Control::applyStoredFontColor(const QColor &color)
{
    QWidget *w = widget();
    QPalette palette = w->palette();
    palette.setColor(w->foregroundRole(), color);
    palette.setColor(QPalette::Text, color);
    w->setPalette(palette);
}

bool Control::applyCommonSetting(const Property &property, QString *error)
{
    const QString &name = property.name;
    const Value &value = property.value;
    QWidget *w = widget();

    auto setInt = [&](auto apply) {
        if (const auto v = toInt(value, error))
            apply(*v);
        return true;
    };
    auto setBool = [&](auto apply) {
        if (const auto v = toBool(value, error))
            apply(*v);
        return true;
    };
    auto setColour = [&](QColor &stored, auto apply) {
        if (const auto v = toColour(value, error)) {
            stored = *v;
            apply(*v);
        }
        return true;
    };

    if (name == QLatin1String("Left"))
        return setInt([&](int v) { m_stored.moveLeft(v); });
    if (name == QLatin1String("Top"))
        return setInt([&](int v) { m_stored.moveTop(v); });
    if (name == QLatin1String("Width"))
        return setInt([&](int v) { m_stored.setWidth(v); });
    if (name == QLatin1String("Height"))
        return setInt([&](int v) { m_stored.setHeight(v); });
    if (name == QLatin1String("TabOrder"))
        return setInt([&](int v) { m_tabOrder = v; });
    if (name == QLatin1String("TabStop"))
        return setBool([&](bool v) { setTabStop(v); });
    if (name == QLatin1String("Visible"))
        return setBool([&](bool v) { w->setVisible(v); });
    if (name == QLatin1String("Enabled"))
        return setBool([&](bool v) { w->setEnabled(v); });
    if (name == QLatin1String("ShowHint"))
        return setBool([](bool) {});  // hints are off everywhere: the setting is stored, never shown
    if (name == QLatin1String("Hint")) {
        toText(value, error);
        return true;
    }
    if (name == QLatin1String("SkinSection")) {
        if (const auto v = toText(value, error)) {
            m_skinSection = *v;
            w->setProperty("skinSection", *v);
        }
        return true;
    }
    if (name == QLatin1String("SkinCustomColor"))
        return setBool([&](bool v) { m_skinCustomColor = v; });
    if (name == QLatin1String("Color"))
        return setColour(m_storedColor, [&](const QColor &c) { applyStoredColor(c); });
    if (name == QLatin1String("FontColor"))
        return setColour(m_storedFontColor, [&](const QColor &c) { applyStoredFontColor(c); });
    if (name == QLatin1String("Font")) {
        if (const auto v = toFont(value, error))
            w->setFont(*v);
        return true;
    }
    if (name == QLatin1String("Align")) {
        static const QHash<QString, Align> aligns{{QStringLiteral("None"), Align::None},
                                                  {QStringLiteral("Top"), Align::Top},
                                                  {QStringLiteral("Bottom"), Align::Bottom},
                                                  {QStringLiteral("Left"), Align::Left},
                                                  {QStringLiteral("Right"), Align::Right},
                                                  {QStringLiteral("Client"), Align::Client}};
        if (value.type == Value::Type::Identifier && aligns.contains(value.text))
            m_align = aligns.value(value.text);
        else
            *error = QStringLiteral("expected None, Top, Bottom, Left, Right or Client, found %1").arg(value.describe());
        return true;
    }
    if (name == QLatin1String("Anchors")) {
        static const QHash<QString, int> bits{{QStringLiteral("Left"), AnchorLeft},
                                              {QStringLiteral("Top"), AnchorTop},
                                              {QStringLiteral("Right"), AnchorRight},
                                              {QStringLiteral("Bottom"), AnchorBottom}};
        const std::vector<Value> single{value};
        const std::vector<Value> &keys = value.type == Value::Type::List ? value.list : single;
        int anchors = 0;
        for (const Value &key : keys) {
            if (key.type != Value::Type::Identifier || !bits.contains(key.text)) {
                *error = QStringLiteral("expected anchors among Left, Top, Right, Bottom, found %1").arg(key.describe());
                return true;
            }
            anchors |= bits.value(key.text);
        }
        m_anchors = anchors;
        return true;
    }
    return false;
}

} // namespace forms
