#pragma once
// Date rules of the date edits, as pure functions over their ten-character text: the order of day,
// month and year taken from the system's short date format, the system's separator, stepping a part,
// completing the year on leaving, and checking the result. DateEnvironment is where the system's
// settings and today's date come from; tests put their own in its place.

#include <QChar>
#include <QDate>
#include <QString>
#include <memory>

namespace forms {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };
enum class DatePart { Day, Month, Year };

/// How a date edit shows its date: two-digit day and month, four-digit year, in this order, with this
/// separator between them.
struct DateFormat {
    DateOrder order = DateOrder::DayMonthYear;
    QChar separator = u'/';
};

/// The order given by the first of the letters D, M and Y (either case) in @p shortFormat; day first
/// when none is found.
DateOrder dateOrderOf(const QString &shortFormat);

/// Where a part stands in the text: its first position and its length.
struct PartSpan {
    int start;
    int length;
};
PartSpan partSpan(const DateFormat &format, DatePart part);

/// The part that holds the caret at @p position: a caret just after a part's last position still
/// belongs to that part.
DatePart partAt(const DateFormat &format, int position);

/// The input mask: every position optional, blanks shown as spaces, separators in place.
QString dateInputMask(const DateFormat &format);

/// The text showing @p date; blanks and separators for an invalid (empty) date.
QString dateText(const DateFormat &format, const QDate &date);

/// Whether any position of @p text holds a digit.
bool holdsDigit(const QString &text);

/// The date @p text shows: every part must hold digits (blanks inside a part are passed over) and the
/// year four of them; invalid otherwise, and for a day that its month does not have.
QDate parseDate(const DateFormat &format, const QString &text);

/// @p text with its year part completed as on leaving the edit: no digit or one digit becomes
/// @p today's year; two or three digits become the first two digits of @p today's year followed by
/// the first two typed; four stay. The other parts stay as typed.
QString completeYear(const DateFormat &format, const QString &text, const QDate &today);

/// @p date moved by @p steps of @p part: days as on the calendar; months keep the day number, cut
/// down to the length of the new month; years turn 29 February into 28 February. A step that would
/// leave the years 1 to 9999 (four digits) leaves @p date as it is.
QDate stepDate(const QDate &date, DatePart part, int steps);

/// The system's date settings and today's date.
class DateEnvironment {
public:
    virtual ~DateEnvironment() = default;
    virtual QString shortDateFormat() const = 0;
    virtual QChar dateSeparator() const = 0;
    virtual QDate today() const = 0;

    /// The format the date edits follow: order from the short format, the separator.
    DateFormat format() const { return {dateOrderOf(shortDateFormat()), dateSeparator()}; }

    /// The environment in force: the system's unless replaced.
    static const DateEnvironment &current();
    /// Puts @p environment in force (null: the system's again). Date edits read it when created.
    static void replace(std::shared_ptr<const DateEnvironment> environment);
};

/// The system's settings, read from QLocale::system(): the separator is the first character of the
/// short format that is not a letter, a space or a quote ("/" when there is none).
class SystemDateEnvironment : public DateEnvironment {
public:
    QString shortDateFormat() const override;
    QChar dateSeparator() const override;
    QDate today() const override;
};

} // namespace forms
