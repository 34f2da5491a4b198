/*
 * DateEdit is an Edit holding a date typed through an input mask built from the environment's date
 * format, with a drop-down button that opens a CalendarPopup. The text is the only store: date()
 * parses the displayed text and setDate writes formatted text. Arrow keys, keypad signs and the
 * wheel step the date part under the caret; F4 or Alt+Down opens the calendar, and T gives today.
 * When the focus leaves, the year is completed; an invalid date stays on screen while the focus is
 * pulled back and an error is reported. resizeEvent keeps the button at the right edge, clear of
 * the text.
 */
#include "forms/controls/dateedit.h"

#include "forms/application.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {
namespace {

/// Set while a date edit that refused its text takes the focus back: the control the focus had just
/// reached is not being left by the user, so it checks nothing (two refused dates would otherwise
/// pull the focus back and forth without end).
bool s_takingFocusBack = false;

} // namespace

/// The month calendar a date edit drops down: picking a day (click or Enter) hands it back.
class CalendarPopup : public QFrame {
    Q_OBJECT
public:
    // The Qt::Popup window flag makes the calendar close when the user clicks outside it.
    explicit CalendarPopup(QWidget *owner) : QFrame(owner, Qt::Popup), m_calendar(new QCalendarWidget(this))
    {
        setFrameShape(QFrame::Box);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(m_calendar);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // Keys move within the calendar. Qt's own typed-date box would swallow the navigation keys for a
        // moment after any printable key, and its validator is never freed if the calendar goes first.
        m_calendar->setDateEditEnabled(false);
        // clicked covers the mouse and activated covers Enter or a double click; both hide the
        // popup and emit picked.
        connect(m_calendar, &QCalendarWidget::clicked, this, &CalendarPopup::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &CalendarPopup::pick);
    }

    void open(const QDate &selected, const QPoint &below, int aboveY)
    {
        m_calendar->setSelectedDate(selected);
        adjustSize();
        QPoint position = below;
        // The popup opens below the edit, or above it when its bottom would pass the screen's
        // available area. Example: with the screen bottom at 1079, a popup 200 high that would
        // start at y 1000 moves to the edit's top minus 200.
        if (const QScreen *screen = QWidget::screen(); screen && position.y() + height() > screen->availableGeometry().bottom())
            position.setY(aboveY - height());
        move(position);
        show();
        // Keyboard focus goes to the calendar so navigation keys move the selected day.
        m_calendar->setFocus(Qt::PopupFocusReason);
    }

signals:
    void picked(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Escape hides the popup without emitting picked, so the date stays as it was.
        if (event->key() == Qt::Key_Escape)
            hide();
        else
            QFrame::keyPressEvent(event);
    }

private:
    void pick(const QDate &date)
    {
        hide();
        emit picked(date);
    }

    QCalendarWidget *m_calendar;
};

DateEdit::DateEdit(QWidget *parent)
    : Edit(parent), m_format(DateEnvironment::current().format()), m_button(new QToolButton(this))
{
    // The mask is set before the empty date's text so the field shows the mask's layout with no
    // digits.
    setInputMask(dateInputMask(m_format));
    setText(dateText(m_format, QDate()));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setAccessibleName(QStringLiteral("Abrir calendário"));
    connect(m_button, &QToolButton::clicked, this, &DateEdit::openCalendar);
}

DateEdit::~DateEdit() = default;

QDate DateEdit::date() const
{
    return parseDate(m_format, displayText());
}

void DateEdit::setDate(const QDate &date)
{
    setText(dateText(m_format, date));
}

QWidget *DateEdit::calendarPopup() const
{
    // This stays null until the calendar is first opened.
    return m_calendar;
}

void DateEdit::openCalendar()
{
    if (isReadOnly())
        return;
    // The popup is created and connected only once, on first use.
    if (!m_calendar) {
        m_calendar = new CalendarPopup(this);
        connect(m_calendar, &CalendarPopup::picked, this, [this](const QDate &picked) {
            setDate(picked);
            // Returning the focus with PopupFocusReason marks it as coming back from the popup.
            setFocus(Qt::PopupFocusReason);
        });
    }
    // An empty or invalid date opens the calendar at today.
    const QDate shown = date().isValid() ? date() : DateEnvironment::current().today();
    m_calendar->open(shown, mapToGlobal(QPoint(0, height())), mapToGlobal(QPoint(0, 0)).y());
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        Edit::keyPressEvent(event);
        return;
    }
    // The keypad modifier is stripped, so keypad arrows behave like the plain arrows; its presence
    // is kept separately so only keypad + and - step.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Up || (keypad && key == Qt::Key_Plus))) {
        step(1);
    } else if (modifiers == Qt::NoModifier && (key == Qt::Key_Down || (keypad && key == Qt::Key_Minus))) {
        step(-1);
    } else if ((modifiers == Qt::AltModifier && key == Qt::Key_Down) || (modifiers == Qt::NoModifier && key == Qt::Key_F4)) {
        openCalendar();
    } else if (key == Qt::Key_T && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        setDate(DateEnvironment::current().today());
    } else if (event->text() == QLatin1String("+") || event->text() == QLatin1String("-")) {
        // Typed signs are never inserted.
    } else {
        // Other keys go to the edit and are not accepted here.
        Edit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DateEdit::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // The wheel steps the date only while the edit has focus; horizontal-only or zero deltas pass
    // to the edit.
    if (isReadOnly() || !hasFocus() || delta == 0) {
        Edit::wheelEvent(event);
        return;
    }
    // Each wheel event steps exactly one unit, however large its delta.
    step(delta > 0 ? 1 : -1);
    event->accept();
}

void DateEdit::step(int steps)
{
    // Using the selection start means that after selectPart the same part keeps being stepped.
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const DatePart part = partAt(m_format, caret);
    const QString text = displayText();
    const QDate today = DateEnvironment::current().today();
    // A field with no digits steps from today: Up gives tomorrow and Down gives yesterday.
    if (!holdsDigit(text)) {
        setDate(today.addDays(steps));
    } else {
        const QDate current = parseDate(m_format, completeYear(m_format, text, today));
        // If the date is still invalid after the year is completed, stepping changes nothing.
        if (!current.isValid())
            return;
        setDate(stepDate(current, part, steps));
    }
    // The stepped part is selected again so that repeated steps stay on it.
    selectPart(part);
}

void DateEdit::selectPart(DatePart part)
{
    const PartSpan span = partSpan(m_format, part);
    setSelection(span.start, span.length);
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    Edit::focusOutEvent(event);
    // Another window (the error box, the calendar) taking the focus is not leaving the edit.
    if (!s_takingFocusBack && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        checkOnLeaving();
}

void DateEdit::checkOnLeaving()
{
    // A read-only edit, or one with no digits (a blank date), is not checked.
    if (isReadOnly() || !holdsDigit(displayText()))
        return;
    const QString completed = completeYear(m_format, displayText(), DateEnvironment::current().today());
    const QDate checked = parseDate(m_format, completed);
    if (checked.isValid()) {
        setDate(checked);
        return;
    }
    // The completed text is shown, so the user sees the filled-in year beside the refused date.
    setText(completed);
    {
        // The rollback sets the flag back to false at the end of this block, so only this refocus
        // is exempt from the check.
        const QScopedValueRollback takingBack(s_takingFocusBack, true);
        setFocus(Qt::OtherFocusReason);
    }
    // Application::instance() can be null, in which case no error is reported.
    if (Application *application = Application::instance())
        application->reportError(QStringLiteral("Invalid date"));
}

void DateEdit::resizeEvent(QResizeEvent *event)
{
    Edit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // The button is a column as tall as the area inside the frame, at most 17 pixels wide.
    const int side = std::min(height() - 2 * frame, 17);
    m_button->setGeometry(width() - frame - side, frame, side, height() - 2 * frame);
    // The right text margin keeps typed text from running under the button.
    setTextMargins(0, 0, side, 0);
}

} // namespace forms

#include "dateedit.moc"
