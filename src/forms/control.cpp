#include "forms/control.h"

#include "forms/definition.h"
#include "forms/docklayout.h"
#include "forms/values.h"

#include <QHash>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace forms {
namespace {

// The style, docking and the focus walk ask for the control behind a widget thousands of times
// while a page is built and first painted; a cross cast from QObject costs several times a lookup
// here. Widgets live on the GUI thread only.
QHash<const QObject *, Control *> &controlsByWidget()
{
    static QHash<const QObject *, Control *> controls;
    return controls;
}

} // namespace

Control::Control(QWidget *widget) : m_widget(widget)
{
    static quint64 created = 0;
    m_storedIndex = ++created;
    controlsByWidget().insert(widget, this);
}

Control::~Control()
{
    controlsByWidget().remove(m_widget);
}

Control *Control::of(QObject *object)
{
    return controlsByWidget().value(object);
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

void Control::settingsApplied()
{
    // A part polished inside the constructor took its look from the control's defaults; the style
    // takes it again from the settings. Innermost first, after every one has been restored, so each
    // part polishes against its holder's own colours, as a change of style leaves it.
    QList<QWidget *> polished = m_widget->findChildren<QWidget *>();
    polished.removeIf([](const QWidget *part) { return !part->testAttribute(Qt::WA_WState_Polished); });
    for (auto it = polished.crbegin(); it != polished.crend(); ++it)
        (*it)->style()->unpolish(*it);
    for (auto it = polished.crbegin(); it != polished.crend(); ++it)
        (*it)->style()->polish(*it);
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

namespace {

using ApplySetting = void (*)(Control &control, const Value &value, QString *error);

/// A row that converts the stored value with @p Convert and hands it to @p Set (a captureless lambda).
template <auto Convert, typename Set>
constexpr ApplySetting converted(Set)
{
    return [](Control &control, const Value &value, QString *error) {
        if (const auto v = Convert(value, error))
            Set{}(control, *v);
    };
}

/// The entry of @p names that the identifier @p key names, or null.
template <typename T, size_t N>
const T *named(const Value &key, const std::pair<QLatin1String, T> (&names)[N])
{
    for (const auto &[name, entry] : names)
        if (key.type == Value::Type::Identifier && key.text == name)
            return &entry;
    return nullptr;
}

std::optional<Align> toAlign(const Value &value, QString *error)
{
    static constexpr std::pair<QLatin1String, Align> names[]{
        {QLatin1String("None"), Align::None},     {QLatin1String("Top"), Align::Top},
        {QLatin1String("Bottom"), Align::Bottom}, {QLatin1String("Left"), Align::Left},
        {QLatin1String("Right"), Align::Right},   {QLatin1String("Client"), Align::Client}};
    if (const Align *align = named(value, names))
        return *align;
    *error = QStringLiteral("expected None, Top, Bottom, Left, Right or Client, found %1").arg(value.describe());
    return std::nullopt;
}

/// One anchor or a list of them.
std::optional<int> toAnchors(const Value &value, QString *error)
{
    static constexpr std::pair<QLatin1String, int> names[]{{QLatin1String("Left"), AnchorLeft},
                                                           {QLatin1String("Top"), AnchorTop},
                                                           {QLatin1String("Right"), AnchorRight},
                                                           {QLatin1String("Bottom"), AnchorBottom}};
    const std::vector<Value> single{value};
    int anchors = 0;
    for (const Value &key : value.type == Value::Type::List ? value.list : single) {
        const int *bit = named(key, names);
        if (!bit) {
            *error = QStringLiteral("expected anchors among Left, Top, Right, Bottom, found %1").arg(key.describe());
            return std::nullopt;
        }
        anchors |= *bit;
    }
    return anchors;
}

} // namespace

struct Control::CommonSetting {
    QLatin1String name;
    ApplySetting apply;
};

const Control::CommonSetting *Control::commonSetting(const QString &name)
{
    // The rows reach the control's stored state, so the table lives in a member.
    static const CommonSetting rows[]{
        {QLatin1String("Left"), converted<toInt>([](Control &c, int v) { c.m_stored.moveLeft(v); })},
        {QLatin1String("Top"), converted<toInt>([](Control &c, int v) { c.m_stored.moveTop(v); })},
        {QLatin1String("Width"), converted<toInt>([](Control &c, int v) { c.m_stored.setWidth(v); })},
        {QLatin1String("Height"), converted<toInt>([](Control &c, int v) { c.m_stored.setHeight(v); })},
        {QLatin1String("TabOrder"), converted<toInt>([](Control &c, int v) { c.m_tabOrder = v; })},
        {QLatin1String("TabStop"), converted<toBool>([](Control &c, bool v) { c.setTabStop(v); })},
        {QLatin1String("Visible"), converted<toBool>([](Control &c, bool v) { c.widget()->setVisible(v); })},
        {QLatin1String("Enabled"), converted<toBool>([](Control &c, bool v) { c.widget()->setEnabled(v); })},
        // Hints are off everywhere: the settings are checked, never shown.
        {QLatin1String("ShowHint"), converted<toBool>([](Control &, bool) {})},
        {QLatin1String("Hint"), converted<toText>([](Control &, const QString &) {})},
        {QLatin1String("SkinSection"), converted<toText>([](Control &c, const QString &v) { c.m_skinSection = v; })},
        {QLatin1String("SkinCustomColor"), converted<toBool>([](Control &c, bool v) { c.m_skinCustomColor = v; })},
        {QLatin1String("Color"), converted<toColour>([](Control &c, const QColor &v) {
             c.m_storedColor = v;
             c.applyStoredColor(v);
         })},
        {QLatin1String("FontColor"), converted<toColour>([](Control &c, const QColor &v) { c.applyStoredFontColor(v); })},
        {QLatin1String("Font"), converted<toFont>([](Control &c, const QFont &v) { c.widget()->setFont(v); })},
        {QLatin1String("Align"), converted<toAlign>([](Control &c, Align v) { c.m_align = v; })},
        {QLatin1String("Anchors"), converted<toAnchors>([](Control &c, int v) { c.m_anchors = v; })},
    };
    const auto found = std::find_if(std::begin(rows), std::end(rows), [&](const CommonSetting &row) { return name == row.name; });
    return found == std::end(rows) ? nullptr : found;
}

bool Control::applyCommonSetting(const Property &property, QString *error)
{
    const CommonSetting *setting = commonSetting(property.name);
    if (!setting)
        return false;
    setting->apply(*this, property.value, error);
    return true;
}

std::vector<Control *> childControls(const QWidget *container)
{
    std::vector<Control *> controls;
    for (QObject *object : container->children())
        if (Control *control = Control::of(object); control && !control->widget()->isWindow())
            controls.push_back(control);
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control *a, const Control *b) { return a->storedIndex() < b->storedIndex(); });
    return controls;
}

} // namespace forms
