#include "forms/accessibility.h"

#include "forms/accessiblecombobox.h"
#include "forms/accessiblelabel.h"
#include "forms/accessiblelineedit.h"
#include "forms/accessiblememo.h"
#include "forms/accessiblenames.h"
#include "forms/accessiblepagetabs.h"
#include "forms/control.h"
#include "forms/controls/dbgrid.h"
#include "forms/controls/label.h"
#include "forms/controls/pagecontrol.h"
#include "forms/controls/radiogroup.h"
#include "forms/controls/window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <utility>
#include <vector>

namespace forms {
namespace {

/// A grid reads as its title row; the first few titles say what it lists.
constexpr int kGridTitlesRead = 3;

/// Controls that hold a value and take the focus for it; a label names them.
bool isInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const RadioGroup *>(widget);
}

/// What the control shows or binds itself, read when no label names it.
QString ownName(const QWidget *widget)
{
    if (const auto *grid = qobject_cast<const DbGrid *>(widget)) {
        QStringList titles;
        for (const QVariant &column : grid->displayColumns()) {
            const QVariantMap map = column.toMap();
            if (map.value(QStringLiteral("visible")).toBool() && titles.size() < kGridTitlesRead)
                titles.append(readableCaption(map.value(QStringLiteral("title")).toString(), false));
        }
        titles.removeAll(QString());
        if (!titles.isEmpty())
            return titles.join(QStringLiteral(", "));
    }
    const QString field = widget->property("DataField").toString();
    return readableIdentifier(field.isEmpty() ? widget->objectName() : field);
}

/// The caption a control shows of its own (buttons, check boxes, group boxes, panels, pages, charts).
QString ownCaption(const QWidget *widget)
{
    const QString caption = widget->property("Caption").toString();
    return readableCaption(caption.isEmpty() ? widget->property("Title").toString() : caption);
}

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // Asked once per class of the object's ancestry, most derived first: answer for that one only.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // A window of ours is a plain widget, which Qt would report as a pane: it is the frame.
    if (auto *window = qobject_cast<Window *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto *strip = qobject_cast<PageTabBar *>(object))
        return new AccessiblePageTabs(strip);
    if (!Control::of(object))
        return nullptr;
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return new AccessibleComboBox(combo);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new AccessibleLineEdit(edit);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(object))
        return new AccessibleMemo(memo);
    if (auto *label = qobject_cast<Label *>(object))
        return new AccessibleLabel(label);
    return nullptr;
}

void nameForAssistiveTools(QWidget *root)
{
    std::vector<LayoutLabel> labels;
    std::vector<LayoutInput> inputs;
    std::vector<QWidget *> inputWidgets;
    std::vector<const Label *> labelWidgets;
    QHash<const QWidget *, int> containers;
    const auto containerOf = [&containers](const QWidget *widget) {
        auto known = containers.constFind(widget->parentWidget());
        if (known == containers.constEnd())
            known = containers.insert(widget->parentWidget(), int(containers.size()));
        return *known;
    };

    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->accessibleName().isEmpty())
            continue;
        const Control *control = Control::of(widget);
        if (!control) {
            // Parts a control makes itself, such as a radio group's items, read their own captions.
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                widget->setAccessibleName(readableCaption(button->text()));
            continue;
        }
        if (const auto *label = qobject_cast<const Label *>(widget)) {
            labelWidgets.push_back(label);
            continue;
        }
        if (const QString caption = ownCaption(widget); !caption.isEmpty()) {
            widget->setAccessibleName(caption);
        } else if (isInput(widget)) {
            inputs.push_back({containerOf(widget), control->storedRect(), ownName(widget)});
            inputWidgets.push_back(widget);
        }
    }
    for (const Label *label : labelWidgets) {
        const QWidget *link = label->focusControl();
        const auto linked = std::find(inputWidgets.begin(), inputWidgets.end(), link);
        if (link && linked == inputWidgets.end())
            continue;  // it names a control that reads its own caption
        if (!link && label->isHidden())
            continue;
        labels.push_back({containerOf(label), label->storedRect(), readableCaption(label->text(), label->showAccelChar()),
                          link ? int(linked - inputWidgets.begin()) : -1, link && link->isHidden()});
    }
    const QStringList names = namesByLayout(labels, inputs);
    for (size_t i = 0; i < inputWidgets.size(); ++i)
        inputWidgets[i]->setAccessibleName(names[qsizetype(i)]);
}

/// The loaded definitions waiting for their names until assistive tools first ask. Accessibility
/// becoming active is what tells: Qt creates interfaces for widgets as they change during start-up
/// whether or not anyone listens, so interfaces being asked for tell nothing.
class NamingOnDemand : public QAccessible::ActivationObserver {
public:
    static NamingOnDemand &instance()
    {
        // Never destroyed: Qt's list of observers may outlive any static of ours.
        static auto *naming = new NamingOnDemand;
        return *naming;
    }

    void add(QWidget *root)
    {
        if (m_asked) {
            nameForAssistiveTools(root);
            return;
        }
        std::erase_if(m_waiting, [](const QPointer<QWidget> &waiting) { return waiting.isNull(); });
        m_waiting.emplace_back(root);
    }

    void asked()
    {
        if (m_asked)
            return;
        m_asked = true;
        for (const QPointer<QWidget> &root : std::exchange(m_waiting, {}))
            if (root)
                nameForAssistiveTools(root);
    }

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            asked();
    }

private:
    bool m_asked = false;
    std::vector<QPointer<QWidget>> m_waiting;
};

} // namespace

void nameWhenAssistiveToolsAsk(QWidget *root)
{
    NamingOnDemand::instance().add(root);
}

void installAccessibleInterfaces()
{
    QAccessible::installFactory(interfaceFor);
    QAccessible::installActivationObserver(&NamingOnDemand::instance());
    if (QAccessible::isActive())
        NamingOnDemand::instance().asked();
}

} // namespace forms
