// The date rules of the date edits, under day/month/year, month/day/year and year/month/day settings
// with a fixed "today".

#include "forms/dates.h"

#include <QtTest>

using namespace forms;

// Declaring the two enums as metatypes lets them serve as QTest data columns and be read with
// QFETCH.
Q_DECLARE_METATYPE(forms::DateOrder)
Q_DECLARE_METATYPE(forms::DatePart)

namespace {

// Fixed "today" keeps year completion independent of the clock: blank or one-digit years become
// 2024.
const QDate kToday(2024, 5, 17);

// Each setting gets its own separator. "mdy" and "ymd" are matched explicitly, and any other name,
// including "dmy", gives day/month/year with '.'.
DateFormat formatOf(const QString &name)
{
    if (name == QLatin1String("mdy"))
        return {DateOrder::MonthDayYear, u'/'};
    if (name == QLatin1String("ymd"))
        return {DateOrder::YearMonthDay, u'-'};
    return {DateOrder::DayMonthYear, u'.'};
}

} // namespace

// Checks the free date functions directly, without widgets, hence the GUI-less test main.
class TestDates : public QObject {
    Q_OBJECT
private slots:
    void orderFromShortFormat_data();
    void orderFromShortFormat();
    void partUnderTheCaret_data();
    void partUnderTheCaret();
    void textAndMask_data();
    void textAndMask();
    void leavingCompletesAndChecks_data();
    void leavingCompletesAndChecks();
    void stepping_data();
    void stepping();
};

void TestDates::orderFromShortFormat_data()
{
    QTest::addColumn<QString>("shortFormat");
    QTest::addColumn<DateOrder>("order");
    QTest::newRow("Brazil") << "dd/MM/yyyy" << DateOrder::DayMonthYear;
    QTest::newRow("United States") << "M/d/yy" << DateOrder::MonthDayYear;
    QTest::newRow("ISO") << "yyyy-MM-dd" << DateOrder::YearMonthDay;
    // Order letters are recognised in either case: "YY.MM.DD" still gives year/month/day.
    QTest::newRow("upper-case letters") << "YY.MM.DD" << DateOrder::YearMonthDay;
    // Without any order letter, including an empty format, day/month/year is assumed.
    QTest::newRow("no letter at all") << "//" << DateOrder::DayMonthYear;
    QTest::newRow("empty") << "" << DateOrder::DayMonthYear;
}

void TestDates::orderFromShortFormat()
{
    QFETCH(QString, shortFormat);
    QFETCH(DateOrder, order);
    QCOMPARE(dateOrderOf(shortFormat), order);
}

void TestDates::partUnderTheCaret_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("position");
    QTest::addColumn<DatePart>("part");
    QTest::newRow("dmy start") << "dmy" << 0 << DatePart::Day;
    // Positions index the text, such as "dd.mm.yyyy". The caret just after a part, position 2 for
    // the day, still counts as that part, while 3 starts the month.
    QTest::newRow("dmy after the day") << "dmy" << 2 << DatePart::Day;
    QTest::newRow("dmy month") << "dmy" << 3 << DatePart::Month;
    QTest::newRow("dmy end") << "dmy" << 10 << DatePart::Year;
    QTest::newRow("mdy start") << "mdy" << 0 << DatePart::Month;
    QTest::newRow("mdy second") << "mdy" << 4 << DatePart::Day;
    QTest::newRow("ymd start") << "ymd" << 0 << DatePart::Year;
    // In "yyyy-mm-dd" the year covers positions 0 to 4, the month starts at 5 and position 9 is
    // inside the day.
    QTest::newRow("ymd after the year") << "ymd" << 4 << DatePart::Year;
    QTest::newRow("ymd month") << "ymd" << 5 << DatePart::Month;
    QTest::newRow("ymd day") << "ymd" << 9 << DatePart::Day;
}

void TestDates::partUnderTheCaret()
{
    QFETCH(QString, format);
    QFETCH(int, position);
    QFETCH(DatePart, part);
    QCOMPARE(partAt(formatOf(format), position), part);
}

void TestDates::textAndMask_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    // The mask escapes each separator as a literal and ends in "; ", so blank positions show as
    // spaces.
    QTest::newRow("dmy") << "dmy" << QDate(2000, 1, 2) << "02.01.2000" << "00\\.00\\.0000; ";
    QTest::newRow("mdy") << "mdy" << QDate(2000, 1, 2) << "01/02/2000" << "00\\/00\\/0000; ";
    // Years below 1000 are zero-padded to four digits, so 987 becomes "0987".
    QTest::newRow("ymd") << "ymd" << QDate(987, 12, 31) << "0987-12-31" << "0000\\-00\\-00; ";
    // An invalid date gives the mask with every digit blank.
    QTest::newRow("empty dmy") << "dmy" << QDate() << "  .  .    " << "00\\.00\\.0000; ";
    QTest::newRow("empty ymd") << "ymd" << QDate() << "    -  -  " << "0000\\-00\\-00; ";
}

void TestDates::textAndMask()
{
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QFETCH(QString, mask);
    QCOMPARE(dateText(formatOf(format), date), text);
    QCOMPARE(dateInputMask(formatOf(format)), mask);
    // Parsing the formatted text must give back the date, and an all-blank text gives an invalid
    // QDate.
    QCOMPARE(parseDate(formatOf(format), text), date);
}

void TestDates::leavingCompletesAndChecks_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QDate>("date");  // invalid: "Invalid date"

    // Completion against 17 May 2024. Blank or one-digit years take 2024, two digits "31" give
    // 2031, three digits "987" give 2098, and four digits stay.
    QTest::newRow("dmy day and month only") << "dmy" << "15.08.    " << "15.08.2024" << QDate(2024, 8, 15);
    QTest::newRow("dmy one year digit") << "dmy" << "15.08.9   " << "15.08.2024" << QDate(2024, 8, 15);
    QTest::newRow("dmy two year digits") << "dmy" << "15.08.31  " << "15.08.2031" << QDate(2031, 8, 15);
    QTest::newRow("dmy three year digits") << "dmy" << "15.08.987 " << "15.08.2098" << QDate(2098, 8, 15);
    QTest::newRow("dmy four year digits") << "dmy" << "15.08.1999" << "15.08.1999" << QDate(1999, 8, 15);
    // Space-padded one-digit day and month keep their padding in the text yet still parse to 1
    // February.
    QTest::newRow("dmy one-digit day and month") << "dmy" << "1 .2 .    " << "1 .2 .2024" << QDate(2024, 2, 1);
    QTest::newRow("dmy 31 of a 30-day month") << "dmy" << "31.04.    " << "31.04.2024" << QDate();
    QTest::newRow("dmy 31 February") << "dmy" << "31.02.2024" << "31.02.2024" << QDate();
    QTest::newRow("dmy 29 February, leap") << "dmy" << "29.02.2024" << "29.02.2024" << QDate(2024, 2, 29);
    QTest::newRow("dmy 29 February, common") << "dmy" << "29.02.2023" << "29.02.2023" << QDate();
    QTest::newRow("dmy no day") << "dmy" << "  .05.2024" << "  .05.2024" << QDate();
    QTest::newRow("dmy month 13") << "dmy" << "01.13.    " << "01.13.2024" << QDate();
    QTest::newRow("dmy day 00") << "dmy" << "00.01.2024" << "00.01.2024" << QDate();
    // A year alone is left as it is and stays invalid, as does a text without a day.
    QTest::newRow("dmy only the year") << "dmy" << "  .  .2024" << "  .  .2024" << QDate();
    QTest::newRow("mdy month and day") << "mdy" << "12/25/    " << "12/25/2024" << QDate(2024, 12, 25);
    QTest::newRow("mdy 31 April") << "mdy" << "04/31/24  " << "04/31/2024" << QDate();
    QTest::newRow("ymd empty year") << "ymd" << "    -02-29" << "2024-02-29" << QDate(2024, 2, 29);
    // In year-first order, "23" completes to 2023, in which 29 February does not exist.
    QTest::newRow("ymd two year digits") << "ymd" << "23  -02-29" << "2023-02-29" << QDate();
    QTest::newRow("ymd full") << "ymd" << "1999-12-31" << "1999-12-31" << QDate(1999, 12, 31);
}

void TestDates::leavingCompletesAndChecks()
{
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QString, completed);
    QFETCH(QDate, date);
    const DateFormat f = formatOf(format);
    // Every row holds at least one digit; holdsDigit must report that before completion is
    // exercised.
    QVERIFY(holdsDigit(typed));
    // The completed text is checked first, then parsed with the same format to decide validity.
    const QString result = completeYear(f, typed, kToday);
    QCOMPARE(result, completed);
    QCOMPARE(parseDate(f, result), date);
}

void TestDates::stepping_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<DatePart>("part");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QDate>("result");
    QTest::newRow("day across a year") << QDate(2024, 12, 31) << DatePart::Day << 1 << QDate(2025, 1, 1);
    QTest::newRow("day back into a leap February") << QDate(2024, 3, 1) << DatePart::Day << -1 << QDate(2024, 2, 29);
    // Month steps keep the day where possible and otherwise clamp it to the month's last day: 31
    // January plus one month gives the 29th in 2024 and the 28th in 2023.
    QTest::newRow("31 January plus a month, leap") << QDate(2024, 1, 31) << DatePart::Month << 1 << QDate(2024, 2, 29);
    QTest::newRow("31 January plus a month") << QDate(2023, 1, 31) << DatePart::Month << 1 << QDate(2023, 2, 28);
    QTest::newRow("31 March minus a month") << QDate(2024, 3, 31) << DatePart::Month << -1 << QDate(2024, 2, 29);
    QTest::newRow("December plus a month") << QDate(2024, 12, 15) << DatePart::Month << 1 << QDate(2025, 1, 15);
    // Year steps from 29 February clamp to the 28th in a common year, but land on the 29th in a
    // leap year four years back.
    QTest::newRow("29 February plus a year") << QDate(2024, 2, 29) << DatePart::Year << 1 << QDate(2025, 2, 28);
    QTest::newRow("29 February minus four years") << QDate(2024, 2, 29) << DatePart::Year << -4 << QDate(2020, 2, 29);
    // A step past 31 December 9999 or before year 1 returns the date unchanged.
    QTest::newRow("past year 9999") << QDate(9999, 12, 31) << DatePart::Day << 1 << QDate(9999, 12, 31);
    QTest::newRow("before year 1") << QDate(1, 6, 1) << DatePart::Year << -1 << QDate(1, 6, 1);
}

void TestDates::stepping()
{
    QFETCH(QDate, date);
    QFETCH(DatePart, part);
    QFETCH(int, steps);
    QFETCH(QDate, result);
    QCOMPARE(stepDate(date, part, steps), result);
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
