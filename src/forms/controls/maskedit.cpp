/*
 * Translates a stored edit mask into Qt's input mask notation, character by character, and applies
 * it while keeping the shown text. Only the first section (the mask) and the third section (the
 * blank character) of the stored string are read.
 */
#include "forms/controls/maskedit.h"

namespace forms {

QString inputMaskFromStored(const QString &stored)
{
    const QStringList sections = stored.split(u';');
    const QString &mask = sections.front();
    if (mask.isEmpty())
        return {};
    static const QHash<QChar, QString> codes{
        {u'0', QStringLiteral("9")}, {u'9', QStringLiteral("0")}, {u'#', QStringLiteral("#")},
        {u'L', QStringLiteral("A")}, {u'l', QStringLiteral("a")}, {u'A', QStringLiteral("N")},
        {u'a', QStringLiteral("n")}, {u'C', QStringLiteral("X")}, {u'c', QStringLiteral("x")},
        {u'>', QStringLiteral(">")}, {u'<', QStringLiteral("<")}};
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\;{}[]");
    QString result;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'!')
            continue;
        // "<>" becomes Qt's "!", which switches case conversion off; a lone "<" or ">" is copied
        // through the code table.
        if (c == u'<' && i + 1 < mask.size() && mask[i + 1] == u'>') {
            result += u'!';
            ++i;
        } else if (codes.contains(c)) {
            result += codes.value(c);
        } else {
            // A backslash takes the next character literally, and "_" stands for a space. Literals
            // that Qt reads as codes are escaped, so "/" stays "/" while "D" becomes "\D".
            const QChar literal = c == u'\\' && i + 1 < mask.size() ? mask[++i] : (c == u'_' ? QChar(u' ') : c);
            if (special.contains(literal))
                result += u'\\';
            result += literal;
        }
    }
    // The blank character is the first one of the third section, or "_" if that section is missing
    // or empty. "!99/99/9999;1;_" gives "00/00/0000;_".
    const QString blank = sections.size() > 2 && !sections[2].isEmpty() ? sections[2].left(1) : QStringLiteral("_");
    return result + u';' + blank;
}

MaskEdit::MaskEdit(QWidget *parent) : Edit(parent) {}

void MaskEdit::setEditMask(const QString &mask)
{
    m_editMask = mask;
    // The text is read as shown before the mask changes and set again afterwards, so earlier text
    // appears through the new mask.
    const QString stored = displayText();
    setInputMask(inputMaskFromStored(mask));
    setText(stored);
}

} // namespace forms
