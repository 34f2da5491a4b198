/*
 * Implements the date-edit rules over a fixed text layout. partsInOrder gives the display order
 * and partLength gives each part's width. partSpan derives each part's position from both, with
 * one separator between parts, so the mask, the text, parsing and year completion all agree on
 * where a part sits. The environment in force is a static system instance unless replace has
 * stored a shared one in the replacement slot, which current reads on each call.
 */
#include "forms/dates.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace forms {
namespace {

// A function-local static, created on first call and empty until replace stores an environment in
// it.
std::shared_ptr<const DateEnvironment> &replacement()
{
    static std::shared_ptr<const DateEnvironment> environment;
    return environment;
}

/// The parts in the order the text shows them.
std::array<DatePart, 3> partsInOrder(DateOrder order)
{
    switch (order) {
    case DateOrder::MonthDayYear: return {DatePart::Month, DatePart::Day, DatePart::Year};
    case DateOrder::YearMonthDay: return {DatePart::Year, DatePart::Month, DatePart::Day};
    // DayMonthYear and any value outside the enum fall through to the day-first order below.
    case DateOrder::DayMonthYear: break;
    }
    return {DatePart::Day, DatePart::Month, DatePart::Year};
}

int partLength(DatePart part)
{
    // These widths make the ten-character text: 2 + 1 + 2 + 1 + 4.
    return part == DatePart::Year ? 4 : 2;
}

// Keeps only the digits within the span, so blanks left by the mask are dropped: a day span
// holding "7 " gives "7".
QString digitsOf(const QString &text, const PartSpan &span)
{
    QString digits;
    for (const QChar c : QStringView(text).mid(span.start, span.length))
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace

DateOrder dateOrderOf(const QString &shortFormat)
{
    // Only D, M and Y decide, and the first one found wins: "yyyy-MM-dd" gives year first,
    // "dd.MM.yyyy" gives day first and "M/d/yy" gives month first.
    for (const QChar c : shortFormat) {
        switch (c.toUpper().unicode()) {
        case u'D': return DateOrder::DayMonthYear;
        case u'M': return DateOrder::MonthDayYear;
        case u'Y': return DateOrder::YearMonthDay;
        default: break;
        }
    }
    return DateOrder::DayMonthYear;
}

// Adds each earlier part's width plus one for its separator: in month-day-year order the year
// starts at 2+1+2+1 = 6 and spans 4. The final return is reached only for a part value outside the
// enum.
PartSpan partSpan(const DateFormat &format, DatePart part)
{
    int start = 0;
    for (const DatePart shown : partsInOrder(format.order)) {
        if (shown == part)
            return {start, partLength(part)};
        start += partLength(shown) + 1;
    }
    return {0, 0};
}

DatePart partAt(const DateFormat &format, int position)
{
    for (const DatePart part : partsInOrder(format.order)) {
        const PartSpan span = partSpan(format, part);
        // Uses <= so that a caret at the end of a part counts for that part. In day-first order,
        // position 2 (after the day's digits) gives Day and position 3 gives Month. Positions past
        // the year fall through to the last part.
        if (position <= span.start + span.length)
            return part;
    }
    return partsInOrder(format.order).back();
}

QString dateInputMask(const DateFormat &format)
{
    QString mask;
    for (const DatePart part : partsInOrder(format.order)) {
        if (!mask.isEmpty())
            mask += u'\\' + QString(format.separator);
        mask += QString(partLength(part), u'0');
    }
    // The "; " suffix makes a space the mask's blank character.
    return mask + QStringLiteral("; ");
}

QString dateText(const DateFormat &format, const QDate &date)
{
    QString text;
    for (const DatePart part : partsInOrder(format.order)) {
        if (!text.isEmpty())
            text += format.separator;
        // The value is computed even for an invalid date, but it is used only when the date is
        // valid.
        const int value = part == DatePart::Day ? date.day() : part == DatePart::Month ? date.month() : date.year();
        // Zero-padded to the part's width: 7 March 2024 in day-first order with "/" gives
        // "07/03/2024". An invalid date gives "  /  /    ".
        text += date.isValid() ? QStringLiteral("%1").arg(value, partLength(part), 10, QLatin1Char('0'))
                               : QString(partLength(part), u' ');
    }
    return text;
}

bool holdsDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QDate parseDate(const DateFormat &format, const QString &text)
{
    const QString day = digitsOf(text, partSpan(format, DatePart::Day));
    const QString month = digitsOf(text, partSpan(format, DatePart::Month));
    const QString year = digitsOf(text, partSpan(format, DatePart::Year));
    // Day and month need at least one digit and the year exactly four. "7 /3 /2024" reads as 7
    // March 2024, while a two-digit year gives an invalid date. QDate itself rejects days such as
    // 31 April.
    if (day.isEmpty() || month.isEmpty() || year.size() != 4)
        return {};
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

QString completeYear(const DateFormat &format, const QString &text, const QDate &today)
{
    const PartSpan span = partSpan(format, DatePart::Year);
    const QString typed = digitsOf(text, span);
    // Padded to four digits so that left(2) below always has two leading digits to take.
    const QString current = QString::number(today.year()).rightJustified(4, u'0');
    QString year = typed;
    // With today in 2024: "" or "5" becomes "2024"; "98" and "981" both become "2098"; four digits
    // stay as typed.
    if (typed.size() <= 1)
        year = current;
    else if (typed.size() <= 3)
        year = current.left(2) + typed.left(2);
    // Pads short text with spaces so the replace below has a whole year span to overwrite. Text
    // past the year is kept.
    QString completed = text.leftJustified(span.start + span.length, u' ');
    completed.replace(span.start, span.length, year);
    return completed;
}

QDate stepDate(const QDate &date, DatePart part, int steps)
{
    const QDate stepped = part == DatePart::Day     ? date.addDays(steps)
                          : part == DatePart::Month ? date.addMonths(steps)
                                                    : date.addYears(steps);
    // A result outside the years 1 to 9999 returns the date unchanged, so stepping 31 December
    // 9999 by a day keeps it. An invalid date stays invalid, because its stepped year reads as 0.
    return stepped.year() >= 1 && stepped.year() <= 9999 ? stepped : date;
}

const DateEnvironment &DateEnvironment::current()
{
    // The system environment is built once, on first call. A stored replacement takes precedence
    // on every call.
    static const SystemDateEnvironment system;
    const std::shared_ptr<const DateEnvironment> &replaced = replacement();
    return replaced ? *replaced : system;
}

void DateEnvironment::replace(std::shared_ptr<const DateEnvironment> environment)
{
    replacement() = std::move(environment);
}

QString SystemDateEnvironment::shortDateFormat() const
{
    return QLocale::system().dateFormat(QLocale::ShortFormat);
}

QChar SystemDateEnvironment::dateSeparator() const
{
    // Skips letters, spaces and quote marks: "dd.MM.yyyy" gives "." and a format of letters only
    // gives "/".
    for (const QChar c : shortDateFormat())
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return u'/';
}

QDate SystemDateEnvironment::today() const
{
    return QDate::currentDate();
}

} // namespace forms
