#pragma once
// A date input shown as two-digit day and month and four-digit year in the order and with the
// separator the system's date settings give, each position optional. A button at the right end drops
// down a month calendar. Up/Down, numeric-pad plus/minus and the mouse wheel step the part under the
// caret; T sets today. Leaving it with at least one digit completes the year and checks the date:
// an invalid one raises "Invalid date" and the focus returns.

#include "forms/controls/edit.h"
#include "forms/dates.h"

#include <QPointer>

class QToolButton;

namespace forms {

class CalendarPopup;

class DateEdit : public Edit {
    Q_OBJECT
    Q_PROPERTY(QDate Date READ date WRITE setDate)

public:
    /// Reads the date settings of DateEnvironment::current() once, here.
    explicit DateEdit(QWidget *parent = nullptr);
    ~DateEdit() override;

    /// The date the text shows; invalid while it shows none or an incomplete one.
    QDate date() const;
    /// An invalid date empties the edit.
    void setDate(const QDate &date);
    DateFormat dateFormat() const { return m_format; }

    /// The drop-down button and the calendar it opens (null until first opened).
    QToolButton *dropDownButton() const { return m_button; }
    QWidget *calendarPopup() const;
    /// Drops the calendar down under the edit, unless the edit takes no input.
    void openCalendar();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int steps);
    void selectPart(DatePart part);
    void checkOnLeaving();

    DateFormat m_format;
    QToolButton *m_button;
    QPointer<CalendarPopup> m_calendar;
};

} // namespace forms
